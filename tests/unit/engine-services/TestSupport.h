#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Helpers shared by the engine-services tests.
namespace testsupport {

// Drains the main-thread queue (as the scheduler does each frame) until `done` holds or
// `limitMs` passes. Returns whether `done` held.
bool pumpUntil(const std::function<bool()>& done, int limitMs = 10000);

// Drains the queue for a while, for checks that nothing more arrives.
void pumpFor(int ms);

// A child process (a local server) that prints "PORT <n>" on its first line.
class Peer {
  public:
    explicit Peer(std::vector<std::string> argv);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int port() const { return _port; }
    void kill();

  private:
    pid_t _pid = -1;
    int _port = 0;
};

// The socket.io test server under sioserver/, in the given mode with extra arguments.
std::vector<std::string> sioServerCommand(const std::string& mode,
                                          const std::vector<std::string>& extra = {});

// A fresh empty folder under the system's temp directory, removed by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }  // ends with "/"

  private:
    std::string _path;
};

// Collects engine::log lines while alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines() const;
    int count(const std::string& fragment) const;
};

}  // namespace testsupport
