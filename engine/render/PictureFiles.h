#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Image;

// Writes pictures as PNG files on one worker thread, in the order they were handed over, so
// that encoding and the file system never hold a frame. Each file appears whole (it is
// written atomically) or not at all; a failure is logged by the worker. Whatever reads,
// shares or removes such a file waits for it first with waitUntilWritten().
class PictureFiles {
  public:
    static PictureFiles& instance();

    // Copies the pixels of `image`; a relative path is taken in the writable directory as it
    // is now. False (nothing queued) for an empty picture or an empty path.
    bool saveInBackground(const Image& image, const std::string& path, bool withAlpha);
    // The same for `width * height * 4` bytes of RGBA (rows from the top), taken without a
    // copy; false (nothing queued) for another size.
    bool saveInBackground(std::vector<uint8_t>&& rgba, int width, int height,
                          const std::string& path, bool withAlpha);
    // Blocks until every picture handed over before the call is written or has failed.
    void waitUntilWritten();

    // Writes what is still queued, then stops the worker.
    ~PictureFiles();

  private:
    struct Job {
        std::vector<uint8_t> rgba;
        int width, height;
        std::string path;
        bool withAlpha;
    };
    PictureFiles();
    void work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    uint64_t _queued = 0, _done = 0;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace engine
