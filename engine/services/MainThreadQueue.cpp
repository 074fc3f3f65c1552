#include "engine/services/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_queue.empty()) return;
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

}  // namespace engine
