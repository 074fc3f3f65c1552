/*
 * Splits a decode into a worker step that fills an image and a later step that hands it to the
 * caller.
 */
#include "net/detail/PictureDecoder.h"

#include <utility>

#include "engine/render/Image.h"
#include "engine/services/BackgroundWork.h"

namespace photo {

DecodeId decodeInBackground(std::vector<uint8_t> bytes, Decoded done) {
    // Both steps share the image and the flag, which therefore outlive this call; the second step
    // reads what the first wrote.
    auto picture = std::make_shared<engine::Image>();
    auto decoded = std::make_shared<bool>(false);
    return engine::background::run(
        [picture, decoded, bytes = std::move(bytes)] {
            *decoded = picture->initWithImageDataWithin(bytes.data(), bytes.size(),
                                                        kMaxPictureSide, kMaxPictureSide);
        },
        [picture, decoded, done = std::move(done)] {
            done(*decoded ? std::shared_ptr<const engine::Image>(picture) : nullptr);
        });
}

void cancelDecode(DecodeId id) {
    engine::background::cancel(id);
}

}  // namespace photo
