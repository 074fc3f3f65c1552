#pragma once

#include <cstdint>
#include <functional>

// Work too long for a frame (a blur of the whole screen, say) runs on one worker thread, in
// the order it was asked for, and its follow-up then runs on the main thread at the start of
// a frame (through the main-thread queue). Main thread only.
namespace engine::background {

using JobId = uint64_t;

// `work` runs on the worker and must touch only what it owns (capture it by value or by
// shared pointer); `then` runs on the main thread afterwards, never from inside this call.
JobId run(std::function<void()> work, std::function<void()> then);

// The owner of `id` is gone: its `then` will not run, nor its `work` if it has not started.
// Safe for a job that already finished.
void cancel(JobId id);

}  // namespace engine::background
