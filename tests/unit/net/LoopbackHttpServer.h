#pragma once

// A one-thread HTTP/1.1 server on 127.0.0.1 and a port the system picks. It records every
// request and answers each with the status and body set for its path (404 otherwise).

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/MainThreadQueue.h"

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
};

class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    int port() const { return _port; }
    void answer(const std::string& path, int status, const std::string& body);
    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;

  private:
    void serve();
    void handle(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<RecordedRequest> _requests;
    std::thread _thread;
};

// Runs the main-thread queue until `done` holds or about ten seconds pass; false on timeout.
template <typename Done>
bool pumpUntil(Done done) {
    for (int i = 0; i < 2000; ++i) {
        engine::MainThreadQueue::instance().drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
