#pragma once

// What the end-to-end tests stand on: the local game server started on a free loopback port,
// plain HTTP to it, and runs of the headless game with a script of steps.

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

struct HttpReply {
    int status = 0;  // 0: no answer
    std::string body;
};

// HTTP/1.0 to 127.0.0.1:port; one request per connection.
HttpReply httpRequest(int port, const std::string& method, const std::string& path,
                      const std::string& body = "", const std::string& contentType = "");

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return _path; }

  private:
    std::string _path;
};

// `node devserver --test` on port 0, stopped by the destructor; `speed` divides the server's
// timers and robot delays.
class DevServer {
  public:
    explicit DevServer(const std::string& configJson = "", double speed = 1);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool running() const { return _port > 0; }
    int port() const { return _port; }
    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(_port); }
    // Output of the server so far, for failure messages.
    std::string output() const;
    // POST /control with a JSON body; true for {"ok":true}.
    bool control(const std::string& json);
    HttpReply get(const std::string& path) { return httpRequest(_port, "GET", path); }

  private:
    TempDir _data;
    pid_t _pid = -1;
    int _port = 0;
    std::string _outputFile;
};

struct GameOptions {
    std::string dataDir;
    std::string server;  // HOST:PORT
    std::vector<std::string> script;
    std::string configJson;      // written to a file and passed with --config when not empty
    std::string screenshotsDir;  // --screenshots when not empty
    double exitAfterSeconds = 20;
};

struct GameRun {
    int exitCode = -1;
    std::string log;          // standard error
    std::vector<int> scenes;  // the numbers of the "createScene N" lines, in order
    bool contains(const std::string& text) const { return log.find(text) != std::string::npos; }
};

// The headless game running with a script. finish() waits for its end (--exit-after, or a
// kill after twice that time plus 10 s) and gathers what it wrote.
class GameProcess {
  public:
    explicit GameProcess(const GameOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // True once the log holds `text` `times` times; false after `seconds`.
    bool waitForLog(const std::string& text, double seconds, int times = 1) const;
    GameRun finish();
    // Ends the run now, as a `quit` step would, and gathers what it wrote: for a test that has
    // seen what it waited for.
    GameRun stop();

  private:
    GameOptions _options;
    std::string _logFile;
    pid_t _pid = -1;
};

inline GameRun runGame(const GameOptions& options) {
    return GameProcess(options).finish();
}

// A run on `data` against `server` with its screenshots in the folder named `shots`;
// `seconds` bounds it.
GameOptions gameOptions(const DevServer& server, const TempDir& data, const std::string& shots,
                        std::vector<std::string> script, double seconds);

// The steps of `first`, then those of `more`.
std::vector<std::string> then(std::vector<std::string> first, const std::vector<std::string>& more);

// A new guest from the login choice into the lobby: "play as guest", the popup's "ok", the
// name typed on the profile screen, "login"; it ends once the lobby's scene is made.
std::vector<std::string> guestSignUp(const std::string& name);

// The stored settings of a data folder that a finished game left.
std::string storedSetting(const std::string& dataDir, const std::string& key);

// Where screenshots for people go: $ZARNOVI_E2E_SHOTS/<name>, else the build's folder.
std::string screenshotsFolder(const std::string& name);

}  // namespace e2e
