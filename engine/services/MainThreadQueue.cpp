/*
 * Carries functions from other threads to the one that calls drain. Posting appends under the
 * mutex; drain takes the batch under it but runs the functions with it released, so they may post
 * again.
 */
#include "engine/services/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(fn));
    }
    _posted.notify_one();
}

void MainThreadQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_queue.empty()) return;
        // A posted function must not call drain: the swap would replace the vector being iterated.
        _running.swap(_queue);
    }
    for (auto& fn : _running)
        fn();
    _running.clear();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.clear();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size();
}

bool MainThreadQueue::waitForPosts(std::chrono::microseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _posted.wait_for(lock, timeout, [this] { return !_queue.empty(); });
}

}  // namespace engine
