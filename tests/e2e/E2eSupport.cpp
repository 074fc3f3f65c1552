/*
 * Runs the dev server and the game as child processes and observes them through output files, exit
 * codes and loopback HTTP. Both classes start their child with spawn and then poll its output
 * file, so the wording of the lines they search for must match what the programs print. A
 * DevServer finds its port that way, gameOptions passes the address on, and GameProcess writes the
 * script before launching the game. finish then reaps the game and gathers its log and scenes. The
 * data folder given to a game must outlive it.
 */
#include "tests/e2e/E2eSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/services/UserDefault.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as empty text, so polling may begin before the child has
    // created its output file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Starts argv with standard output and error sent to `outputFile`.
pid_t spawn(const std::vector<std::string>& argv, const std::string& outputFile) {
    // The pointers borrow the strings in argv, which must stay alive until the exec; execvp also
    // needs the closing null.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // A failed fork returns -1 to the caller, and both destructors take that as having no child.
    const pid_t pid = fork();
    if (pid == 0) {
        // Truncating removes the lines of an earlier run, which a poll could otherwise mistake for
        // new ones.
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit avoids flushing stdio buffers copied from the
        // parent, and 127 is the shell's code for a command that was not found.
        _exit(127);
    }
    return pid;
}

// Waits for the child; after `timeout` it is killed. Returns the exit code (-1 when killed).
int waitFor(pid_t pid, std::chrono::duration<double> timeout) {
    // With a timeout of zero the loop is never entered and the child is killed at once; the
    // GameProcess destructor relies on this.
    const auto end = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A child ended by a signal also gives -1, so callers cannot tell that from a timeout.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    // The blocking wait collects the killed child, which would otherwise remain as a zombie.
    waitpid(pid, &status, 0);
    return -1;
}

std::string sourceDir() {
    const char* dir = std::getenv("ZARNOVI_SOURCE_DIR");
    return dir ? dir : ZARNOVI_E2E_SOURCE_DIR;
}

}  // namespace

// Sends one request to the loopback address and reads until the connection closes, which is how an
// HTTP/1.0 answer ends. A failure to connect or an answer without a complete header gives a
// default reply.
HttpReply httpRequest(int port, const std::string& method, const std::string& path,
                      const std::string& body, const std::string& contentType) {
    HttpReply reply;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return reply;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The ten seconds limit each recv, not the whole exchange; when they run out the read loop
    // ends with what has arrived.
    timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return reply;
    }
    std::string request = method + " " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    if (!contentType.empty()) request += "Content-Type: " + contentType + "\r\n";
    if (method == "POST") request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    for (size_t sent = 0; sent < request.size();) {
        // send may take only part of the data, hence the running offset. MSG_NOSIGNAL turns a
        // closed connection into an error return, where SIGPIPE would end the test process.
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buffer[16384];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, n);
    close(fd);
    const size_t headerEnd = answer.find("\r\n\r\n");
    if (answer.compare(0, 5, "HTTP/") != 0 || headerEnd == std::string::npos) return reply;
    // In "HTTP/1.0 200 OK" the number begins after the first space, and atoi stops at the next
    // one, giving 200.
    reply.status = std::atoi(answer.c_str() + answer.find(' ') + 1);
    reply.body = answer.substr(headerEnd + 4);
    return reply;
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zarnovi-e2e-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place. On failure _path stays empty,
    // which DevServer checks before starting anything.
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!_path.empty()) fs::remove_all(_path, ignored);
}

// Starts the server on port 0 and takes the real port from its output. The constructor returns
// without setting _port when there is no temporary folder, the server exits early or 20 seconds
// pass.
DevServer::DevServer(const std::string& configJson, double speed) {
    if (_data.path().empty()) return;
    _outputFile = _data.path() + "/devserver.out";
    std::vector<std::string> argv = {"node",   sourceDir() + "/devserver", "--port", "0",
                                     "--data", _data.path() + "/server",   "--test", "--seed",
                                     "7"};
    if (speed != 1) argv.insert(argv.end(), {"--speed", std::to_string(speed)});
    fs::create_directories(_data.path() + "/server");
    if (!configJson.empty()) {
        writeFile(_data.path() + "/server.json", configJson);
        argv.insert(argv.end(), {"--config", _data.path() + "/server.json"});
    }
    _pid = spawn(argv, _outputFile);
    const std::regex listening("devserver listening on [0-9.]+:([0-9]+)");
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
        std::smatch match;
        const std::string out = readFile(_outputFile);
        if (std::regex_search(out, match, listening)) {
            _port = std::stoi(match[1]);
            return;
        }
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // The child has been reaped here, so its id may be reused; -1 keeps the destructor
            // from signalling another process.
            _pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

DevServer::~DevServer() {
    if (_pid <= 0) return;
    // The server gets five seconds to end by itself. This body runs before the members are
    // destroyed, so the server is stopped while its data folder still exists.
    kill(_pid, SIGTERM);
    if (waitFor(_pid, std::chrono::seconds(5)) == -1) kill(_pid, SIGKILL);
}

std::string DevServer::output() const {
    return readFile(_outputFile);
}

bool DevServer::control(const std::string& json) {
    const HttpReply reply = httpRequest(_port, "POST", "/control", json, "application/json");
    // The match is on compact JSON text; a space after the colon would make it fail.
    return reply.status == 200 && reply.body.find("\"ok\":true") != std::string::npos;
}

GameProcess::GameProcess(const GameOptions& options) : _options(options) {
    const std::string scriptFile = options.dataDir + "/steps.txt";
    _logFile = options.dataDir + "/stderr.txt";
    std::string script;
    for (const auto& step : options.script)
        script += step + "\n";
    writeFile(scriptFile, script);

    std::vector<std::string> argv = {ZARNOVI_GAME_BINARY, "--no-draw",
                                     "--server",          options.server,
                                     "--data-dir",        options.dataDir,
                                     "--script",          scriptFile,
                                     "--exit-after",      std::to_string(options.exitAfterSeconds)};
    if (!options.configJson.empty()) {
        writeFile(options.dataDir + "/config.json", options.configJson);
        argv.insert(argv.end(), {"--config", options.dataDir + "/config.json"});
    }
    if (!options.screenshotsDir.empty()) {
        fs::create_directories(options.screenshotsDir);
        argv.insert(argv.end(), {"--screenshots", options.screenshotsDir});
    }
    _pid = spawn(argv, _logFile);
}

GameProcess::~GameProcess() {
    // finish sets _pid to -1, so only a game that was never finished is killed here.
    if (_pid > 0) waitFor(_pid, std::chrono::seconds(0));
}

bool GameProcess::waitForLog(const std::string& text, double seconds, int times) const {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The log is checked at least once, even with zero seconds. The whole file is read again each
    // time, so `times` counts matches since launch, not since this call.
    do {
        const std::string log = readFile(_logFile);
        int found = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++found;
        }
        if (found >= times) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < end);
    return false;
}

GameRun GameProcess::finish() {
    GameRun run;
    if (_pid > 0) {
        // The allowance is well beyond the game's own limit: 30 seconds of run time allow 70 here,
        // so the kill is for a game that fails to exit.
        run.exitCode =
            waitFor(_pid, std::chrono::duration<double>(_options.exitAfterSeconds * 2 + 10));
        // A second call skips the wait and reads the log again, leaving exitCode at its default.
        _pid = -1;
    }
    run.log = readFile(_logFile);
    const std::regex sceneLine("createScene (-?[0-9]+)");
    // Scene numbers are gathered in log order, repeats and negative ones included.
    for (std::sregex_iterator it(run.log.begin(), run.log.end(), sceneLine), end; it != end; ++it) {
        run.scenes.push_back(std::stoi((*it)[1]));
    }
    return run;
}

GameRun GameProcess::stop() {
    // Whether the exit code is -1 depends on the game: it is when SIGTERM ends the process, not
    // when the game exits by itself.
    if (_pid > 0) kill(_pid, SIGTERM);
    return finish();
}

GameOptions gameOptions(const DevServer& server, const TempDir& data, const std::string& shots,
                        std::vector<std::string> script, double seconds) {
    GameOptions o;
    o.dataDir = data.path();
    o.server = server.hostAndPort();
    o.script = std::move(script);
    o.screenshotsDir = screenshotsFolder(shots);
    o.exitAfterSeconds = seconds;
    return o;
}

std::vector<std::string> then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    // `first` is already the function's own copy, so the caller's script stays as it was.
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

std::vector<std::string> guestSignUp(const std::string& name) {
    // The last step awaits scene 2, so steps joined on with then() come after the sign-up.
    return {"await playAsGuest", "shot login-mode", "tap playAsGuest",  "await ok",
            "shot guest-popup",  "tap ok",          "await nameBox",    "shot profile",
            "tap nameBox",       "type " + name,    "tap login-button", "await scene 2"};
}

std::string storedSetting(const std::string& dataDir, const std::string& key) {
    auto& store = engine::UserDefault::getInstance();
    // This redirects the test process's shared store to the game's file, and the path stays set
    // after the close.
    store.setStorePath(dataDir + "/UserDefault.sqlite");
    // The marker distinguishes an absent key from one stored as empty text.
    const std::string value = store.getStringForKey(key, "<missing>");
    store.close();
    return value;
}

std::string screenshotsFolder(const std::string& name) {
    const char* root = std::getenv("ZARNOVI_E2E_SHOTS");
    return std::string(root ? root : ZARNOVI_E2E_SHOTS_DIR) + "/" + name;
}

}  // namespace e2e
