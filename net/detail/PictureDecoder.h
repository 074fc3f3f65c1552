#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
}

// Pictures that arrive from the network are decoded on one worker thread, never on the main
// thread, and only when their header shows a PNG or JPEG of at most kMaxPictureSide a side:
// a 560 KB file can hold 12000 x 12000 pixels. Main thread only.
namespace photo {

constexpr int kMaxPictureSide = 2048;

using DecodeId = uint64_t;
// The picture, or nullptr when the bytes were refused (not a picture, or too large).
using Decoded = std::function<void(std::shared_ptr<const engine::Image> picture)>;

// `done` runs later on the main thread (through the main-thread queue), never from inside
// this call. Pictures are decoded one after another, in the order asked.
DecodeId decodeInBackground(std::vector<uint8_t> bytes, Decoded done);

// The owner of `id` is gone: its `done` will not run. Safe for one that already ran.
void cancelDecode(DecodeId id);

}  // namespace photo
