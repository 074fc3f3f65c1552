/*
 * Hands RGBA pictures to a worker thread that encodes and writes them. The saving calls check the
 * pixels and the path, then append a job under the mutex; work() takes the oldest job and writes
 * it with the mutex released, so callers can queue more meanwhile. One condition variable serves
 * both directions: new jobs and shutdown wake the worker, finished jobs wake waitUntilWritten().
 */
#include "engine/render/PictureFiles.h"

#include "engine/render/Image.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {

PictureFiles& PictureFiles::instance() {
    // The file utilities are made first, so they outlive the worker's last writes.
    FileUtils::getInstance();
    static PictureFiles files;
    return files;
}

// The thread is the last member declared, so the mutex, queue and counters exist before work()
// touches them.
PictureFiles::PictureFiles() : _worker([this] { work(); }) {}

PictureFiles::~PictureFiles() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

bool PictureFiles::saveInBackground(const Image& image, const std::string& path, bool withAlpha) {
    if (image.isEmpty()) return false;
    return saveInBackground(
        std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()),
        image.getWidth(), image.getHeight(), path, withAlpha);
}

bool PictureFiles::saveInBackground(std::vector<uint8_t>&& rgba, int width, int height,
                                    const std::string& path, bool withAlpha) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4 || path.empty())
        return false;
    std::string target =
        path.front() == '/' ? path : FileUtils::getInstance().getWritablePath() + path;
    Job job{std::move(rgba), width, height, std::move(target), withAlpha};
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
        ++_queued;
    }
    _changed.notify_all();
    return true;
}

void PictureFiles::waitUntilWritten() {
    std::unique_lock<std::mutex> lock(_mutex);
    // The count is fixed at the call: with 5 queued and 3 done it waits for two more, and jobs
    // added later do not prolong it.
    const uint64_t target = _queued;
    _changed.wait(lock, [&] { return _done >= target; });
}

void PictureFiles::work() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping with nothing left to write
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        Image picture;
        if (!picture.initWithRawData(job.rgba.data(), job.width, job.height) ||
            !picture.saveToFile(job.path, job.withAlpha))
            log("pictures: \"%s\" was not written", job.path.c_str());
        lock.lock();
        // Failed jobs count as well, or waitUntilWritten() would never return after one.
        ++_done;
        _changed.notify_all();
    }
}

}  // namespace engine
