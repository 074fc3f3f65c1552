/*
 * Keeps timed callbacks in one list in order of scheduling and runs the due ones on each update.
 * Removing an entry only marks it dead; compact erases marked entries once no update loop is
 * running, which lets callbacks schedule and unschedule freely. Pausing is remembered per target
 * and copied into its entries, so both have to change together.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Action.h"
#include "engine/base/Macros.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

// Held through unique_ptr so that its address stays the same when a callback schedules more and
// the list reallocates.
struct Scheduler::Entry {
    Callback callback;
    void* target;
    std::string key;
    double interval;
    unsigned remaining;  // runs left after the next one; REPEAT_FOREVER for no end
    double untilNext;    // seconds until the next run
    bool paused;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    ENGINE_ASSERT(callback != nullptr, "schedule needs a callback");
    ENGINE_ASSERT(interval >= 0 && delay >= 0, "schedule needs a non-negative interval and delay");
    ENGINE_ASSERT(!key.empty(), "schedule needs a key to unschedule it by");
    // Leaves at most one live entry per target and key. The replacement joins the end of the list
    // with a new countdown.
    unschedule(key, target);
    auto entry = std::make_unique<Entry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->key = key;
    entry->interval = interval;
    entry->remaining = repeat;
    // A delay stands in for the first interval: delay 2 and interval 0.5 run at 2, 2.5 and 3 s,
    // while no delay runs at 0.5 and 1 s. With both 0 the entry is due at the next update.
    entry->untilNext = double(delay) + (delay > 0 ? 0 : interval);
    entry->paused = paused || isTargetPaused(target);
    _entries.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& e : _entries) {
        if (!e->dead && e->target == target && e->key == key) {
            e->dead = true;
            _needsCompact = true;
        }
    }
    // During an update the entry must stay in place: its callback may be the one running, and the
    // loop walks by index.
    if (!_updating) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& e : _entries) {
        if (e->target == target && !e->dead) {
            e->dead = true;
            _needsCompact = true;
        }
    }
    // Targets are known by address alone, so a leftover mark would also pause a later object
    // created at the same address.
    _pausedTargets.erase(target);
    if (!_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& e : _entries)
        e->dead = true;
    _needsCompact = true;
    _pausedTargets.clear();
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    for (const auto& e : _entries)
        if (!e->dead && e->target == target && e->key == key) return true;
    return false;
}

void Scheduler::pauseTarget(void* target) {
    _pausedTargets.insert(target);
    for (auto& e : _entries)
        if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(target);
    for (auto& e : _entries)
        if (e->target == target) e->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    return _pausedTargets.count(target) != 0;
}

void Scheduler::compact() {
    if (!_needsCompact) return;
    // Erasing keeps the remaining entries' order (their order of scheduling).
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                   _entries.end());
    _needsCompact = false;
}

void Scheduler::update(float frameDt) {
    // Comes before the entries are counted, so callbacks scheduled by queued work can run in this
    // same update.
    MainThreadQueue::instance().drain();
    const double dt = double(frameDt) * _timeScale;
    _updating = true;
    // Entries scheduled during this loop wait for the next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();
        // Paused entries skip the subtraction as well, so they resume with the wait they had left.
        if (e->dead || e->paused) continue;
        e->untilNext -= dt;
        // A callback may unschedule itself, so `e` is checked after every run.
        while (!e->dead && !e->paused && e->untilNext <= kTimeEpsilon) {
            // With interval 0.5 and dt 1.2, untilNext goes from 0.5 to -0.7, runs, becomes -0.2,
            // runs, and stops at 0.3: two runs, each passed 0.5.
            float passed = e->interval > 0 ? float(e->interval) : float(dt);
            // Marked before the callback runs, so on its last run the key already counts as
            // unscheduled and can be scheduled again. Repeat 2 counts 2, 1, 0 and gives three
            // runs.
            if (e->remaining == 0) {
                e->dead = true;
                _needsCompact = true;
            } else if (e->remaining != REPEAT_FOREVER) {
                --e->remaining;
            }
            e->untilNext += e->interval;
            // Entries are not destroyed during the loop (only marked), so this stays valid
            // even when the callback replaces or removes its own entry.
            e->callback(passed);
            // An every-frame entry adds nothing to its countdown, so without the break the loop
            // would never end. Resetting to 0 also drops any overshoot from a delay.
            if (e->interval <= 0) {
                e->untilNext = 0;
                break;
            }
        }
    }
    _updating = false;
    compact();
}

}  // namespace engine
