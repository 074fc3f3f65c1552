#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one way a worker thread (HTTP, socket.io, host callbacks) reaches game code: post a
// function here; the scheduler drains the queue at the start of the next frame.
class MainThreadQueue {
  public:
    static MainThreadQueue& instance();

    // Thread-safe.
    void post(std::function<void()> fn);

    // Main thread only. Runs everything posted before the call, in order of posting;
    // functions posted while draining wait for the next drain.
    void drain();

    // Drops everything queued (director shutdown, test isolation).
    void clear();

    size_t pending() const;

    // Blocks until something is queued or `timeout` passes; true when something is queued.
    // For loops that have nothing else to do (headless runs, tests, benchmarks).
    bool waitForPosts(std::chrono::microseconds timeout);

  private:
    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::vector<std::function<void()>> _queue;
    std::vector<std::function<void()>> _running;
};

}  // namespace engine
