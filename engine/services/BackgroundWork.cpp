/*
 * Runs jobs one at a time on a single thread and hands each follow-up back to the main thread.
 * start() keeps the follow-up in _waiting and queues the work under _mutex; loop() takes the front
 * job, runs it unlocked and posts finish(), which finds the follow-up by id. The id is the only
 * link between the two halves, so erasing the _waiting entry is enough for cancel() to silence a
 * job that is already running.
 */
#include "engine/services/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/services/MainThreadQueue.h"

namespace engine::background {
namespace {

class Worker {
  public:
    static Worker& instance() {
        static Worker worker;
        return worker;
    }

    JobId start(std::function<void()> work, std::function<void()> then) {
        const JobId id = ++_lastId;
        _waiting.emplace(id, std::move(then));
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _jobs.push_back({id, std::move(work)});
        }
        _wake.notify_one();
        return id;
    }

    void cancel(JobId id) {
        _waiting.erase(id);
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto it = _jobs.begin(); it != _jobs.end(); ++it) {
            if (it->id == id) {
                _jobs.erase(it);
                return;
            }
        }
    }

  private:
    struct Job {
        JobId id;
        std::function<void()> work;
    };

    Worker() {
        // Constructed first, so it is destroyed after this worker has stopped posting.
        MainThreadQueue::instance();
        _thread = std::thread([this] { loop(); });
    }

    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void loop() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                // Tested before the queue is used, so jobs still waiting at shutdown are dropped.
                // One that is already running finishes first, because the destructor joins the
                // thread.
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job.work();
            MainThreadQueue::instance().post([id = job.id] { instance().finish(id); });
        }
    }

    // Main thread.
    void finish(JobId id) {
        const auto it = _waiting.find(id);
        // The job was cancelled after its work had started.
        if (it == _waiting.end()) return;
        // Moved out and erased before the call, so a follow-up that itself calls run() or cancel()
        // can change the map freely.
        std::function<void()> then = std::move(it->second);
        _waiting.erase(it);
        then();
    }

    // Main thread only.
    JobId _lastId = 0;
    std::unordered_map<JobId, std::function<void()>> _waiting;

    // Guards _jobs and _stopping, the state both threads use.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace

JobId run(std::function<void()> work, std::function<void()> then) {
    return Worker::instance().start(std::move(work), std::move(then));
}

void cancel(JobId id) {
    Worker::instance().cancel(id);
}

}  // namespace engine::background
