/*
 * A worker decodes the files one after another into slots, and take() polls a slot without waiting
 * for its decode. Both sides share the slots, their states and a stop flag; the mutex covers the
 * handover of a picture, and the flag is checked between files.
 */
#include "screens/entry/PicturePrefetch.h"

#include <atomic>
#include <mutex>

#include "engine/render/Image.h"

struct PicturePrefetch::Shared {
    enum class State { Waiting, Ready, Taken };
    std::mutex mutex;
    std::vector<State> states;
    std::vector<engine::Image*> images;
    std::atomic<bool> stop{false};
};

PicturePrefetch::PicturePrefetch(std::vector<std::string> files)
    : _shared(std::make_shared<Shared>()) {
    _shared->states.assign(files.size(), Shared::State::Waiting);
    _shared->images.assign(files.size(), nullptr);
    _worker = std::thread([shared = _shared, files = std::move(files)] {
        for (size_t i = 0; i < files.size() && !shared->stop; ++i) {
            auto* image = new engine::Image();
            if (!image->initWithImageFile(files[i])) {
                image->release();
                image = nullptr;
            }
            // Locked only after the decode, so take() is never held up for a whole file. A failed
            // file also becomes Ready, with a null picture, which ends the caller's polling.
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->images[i] = image;
            shared->states[i] = Shared::State::Ready;
        }
    });
}

PicturePrefetch::~PicturePrefetch() {
    _shared->stop = true;
    if (_worker.joinable()) _worker.join();
    // The worker has been joined, so the slots can be read without the lock.
    for (engine::Image* image : _shared->images) {
        if (image) image->release();
    }
}

bool PicturePrefetch::take(size_t index, engine::Image*& image) {
    std::lock_guard<std::mutex> lock(_shared->mutex);
    if (index >= _shared->states.size()) {
        image = nullptr;
        return true;
    }
    if (_shared->states[index] == Shared::State::Waiting) return false;
    image = _shared->images[index];
    // Emptying the slot passes the reference on: the destructor skips it, and a second take()
    // yields true with nullptr.
    _shared->images[index] = nullptr;
    _shared->states[index] = Shared::State::Taken;
    return true;
}
