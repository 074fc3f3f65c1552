#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Image;
}

// Decodes picture files on a worker thread, in order, so that the frame which puts one into
// the texture cache only moves its pixels instead of holding the frame for the decode.
class PicturePrefetch {
  public:
    explicit PicturePrefetch(std::vector<std::string> files);
    // Stops after the file being decoded and frees what was not taken.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // False while file `index` is still being decoded. Once true, `image` holds the decoded
    // picture with one reference for the caller to release, or nullptr when the file could
    // not be read (the decoder logged why). Each index is handed out once.
    bool take(size_t index, engine::Image*& image);

  private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    std::thread _worker;
};
