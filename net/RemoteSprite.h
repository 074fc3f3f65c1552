#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Sprite.h"
#include "engine/base/Types.h"
#include "engine/services/HttpClient.h"

namespace engine {
class Image;
}

// A sprite that shows a placeholder frame while its picture downloads, retries a bounded
// number of times, swaps the picture in, and can keep a copy in the writable directory so a
// later start shows it at once. Pictures are decoded off the main thread; anything but a PNG
// or JPEG of at most 2048 a side counts as a failed attempt. Destroying it detaches its
// request and its decoding.
class RemoteSprite : public engine::Sprite {
  public:
    // A copy saved under the URL's last path component is shown without a download.
    // Returns nullptr when neither that copy nor the placeholder frame can be shown.
    static RemoteSprite* createWithURL(const std::string& url, const std::string& placeholder,
                                       const engine::Vec2& saveSize, bool saveToFile,
                                       const std::string& saveName);

    // The texture cache holds the picture under the URL.
    bool isDownloaded() const;
    // A download, or the decoding of what it brought, is under way.
    bool isLoading() const { return request != 0 || _decode != 0; }
    // Starts over with a fresh set of attempts.
    void reDownload();
    // Retries allowed after failures, for every instance (initially 3: four attempts).
    static void setRetryLimit(int limit) { _retryLimit = limit; }

    ~RemoteSprite() override;

    std::string url;
    std::string saveName;
    engine::Vec2 saveSize;
    bool saveToFile = false;
    engine::network::HttpRequestId request = 0;
    int retryCount = 0;
    static int _retryLimit;

  protected:
    RemoteSprite() = default;

    void refreshAndDownloadInternal();
    void downloadFailed();
    void imageReceivedCallback(engine::network::HttpClient* client,
                               engine::network::HttpResponse& response);

  private:
    // Drops the request and the decoding in progress, if any.
    void dropRequest();
    void showPicture(const engine::Image& picture);
    void saveCopy(const engine::Image& picture) const;

    uint64_t _decode = 0;  // photo::DecodeId of the picture being decoded
};
