#include "net/detail/PictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/render/Image.h"
#include "engine/services/MainThreadQueue.h"

namespace photo {
namespace {

class Decoder {
  public:
    static Decoder& instance() {
        static Decoder decoder;
        return decoder;
    }

    DecodeId start(std::vector<uint8_t> bytes, Decoded done) {
        const DecodeId id = ++_lastId;
        _waiting.emplace(id, std::move(done));
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _jobs.push_back({id, std::move(bytes)});
        }
        _wake.notify_one();
        return id;
    }

    void cancel(DecodeId id) {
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
        DecodeId id;
        std::vector<uint8_t> bytes;
    };

    Decoder() {
        // Constructed first, so it is destroyed after this worker has stopped posting.
        engine::MainThreadQueue::instance();
        _worker = std::thread([this] { run(); });
    }

    ~Decoder() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _worker.join();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            auto picture = std::make_shared<engine::Image>();
            if (!picture->initWithImageDataWithin(job.bytes.data(), job.bytes.size(),
                                                  kMaxPictureSide, kMaxPictureSide)) {
                picture.reset();
            }
            engine::MainThreadQueue::instance().post(
                [id = job.id, picture = std::shared_ptr<const engine::Image>(std::move(picture))] {
                    instance().finish(id, picture);
                });
        }
    }

    // Main thread.
    void finish(DecodeId id, const std::shared_ptr<const engine::Image>& picture) {
        const auto it = _waiting.find(id);
        if (it == _waiting.end()) return;
        Decoded done = std::move(it->second);
        _waiting.erase(it);
        done(picture);
    }

    // Main thread only.
    DecodeId _lastId = 0;
    std::unordered_map<DecodeId, Decoded> _waiting;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace

DecodeId decodeInBackground(std::vector<uint8_t> bytes, Decoded done) {
    return Decoder::instance().start(std::move(bytes), std::move(done));
}

void cancelDecode(DecodeId id) {
    Decoder::instance().cancel(id);
}

}  // namespace photo
