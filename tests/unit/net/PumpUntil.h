#pragma once

#include <chrono>
#include <thread>

#include "engine/services/MainThreadQueue.h"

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
