#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Timed callbacks, each owned by a target (usually a node) and named by a key unique for
// that target. Times count only what step(dt) feeds in, so fixed steps give exact results:
// a callback due at 4 s runs in the frame that reaches 4 s (within a microsecond).
//
// interval 0 runs every frame with the frame's dt; a positive interval runs once each time
// that much time has gone by (more than once in a long frame) and passes the interval.
// `repeat` counts the runs after the first; REPEAT_FOREVER never stops. `delay` comes
// before the first run (an interval callback without delay first runs after one interval).
//
// Callbacks may schedule and unschedule anything, themselves included, while they run.
class Scheduler {
  public:
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    // Replaces a callback of the same target and key (keeping its timing fresh).
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Speeds up or slows down time for every callback and action (1: real time).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Drains the main-thread queue, then runs what is due.
    void update(float dt);

  private:
    struct Entry;
    void compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_set<void*> _pausedTargets;
    float _timeScale = 1;
    bool _updating = false;
    bool _needsCompact = false;
};

}  // namespace engine
