/*
 * Fetches a picture over HTTP for a sprite, decodes it in the background and shows it.
 * createWithURL either shows a saved file and stops there, or shows the placeholder and starts a
 * download. The reply passes through imageReceivedCallback to the decoder, then to showPicture; a
 * failure at either step goes to downloadFailed, which may begin another attempt. The ids in
 * request and _decode mark the step in progress.
 */
#include "net/RemoteSprite.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "net/detail/PictureDecoder.h"
#include "net/detail/UrlText.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

int RemoteSprite::_retryLimit = 3;

RemoteSprite* RemoteSprite::createWithURL(const std::string& url, const std::string& placeholder,
                                          const engine::Vec2& saveSize, bool saveToFile,
                                          const std::string& saveName) {
    auto* sprite = new RemoteSprite();
    sprite->url = url;
    sprite->saveSize = saveSize;
    sprite->saveToFile = saveToFile;
    sprite->saveName = saveName;

    // Only a plain file name is looked up in the writable directory, never a path out of it.
    const std::string fileName = wire::lastPathComponent(url);
    const std::string saved = engine::FileUtils::getInstance().getWritablePath() + fileName;
    engine::Texture2D* savedTexture = nullptr;
    if (wire::isPlainFileName(fileName) && engine::FileUtils::getInstance().isFileExist(saved)) {
        savedTexture = engine::TextureCache::getInstance()->addImage(saved);
    }
    // A file that exists but yields no texture falls through to the placeholder and a download.
    if (savedTexture) {
        sprite->setTexture(savedTexture);
    } else if (engine::SpriteFrame* frame =
                   engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(placeholder)) {
        sprite->setSpriteFrame(frame);
        sprite->refreshAndDownloadInternal();
    } else {
        // autorelease has not been called yet, so the new object is still owned here and is
        // deleted directly.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

RemoteSprite::~RemoteSprite() {
    dropRequest();
}

// The cache is shared and keyed by URL, so this also holds when another sprite has fetched the
// same URL.
bool RemoteSprite::isDownloaded() const {
    return engine::TextureCache::getInstance()->getTextureForKey(url) != nullptr;
}

void RemoteSprite::reDownload() {
    retryCount = 0;
    refreshAndDownloadInternal();
}

void RemoteSprite::dropRequest() {
    if (request != 0) HttpClient::getInstance()->detach(request);
    request = 0;
    if (_decode != 0) photo::cancelDecode(_decode);
    _decode = 0;
}

void RemoteSprite::refreshAndDownloadInternal() {
    // One attempt at a time per sprite, so an older reply cannot arrive late and replace a newer
    // picture.
    dropRequest();
    HttpRequest get;
    get.type = HttpRequest::Type::Get;
    get.url = url;
    get.tag = url;
    // A detached request never calls back, so `this` is alive whenever this runs.
    get.callback = [this](HttpClient* client, HttpResponse& response) {
        // Cleared before the reply is handled, because a failure there may send a new request,
        // whose id a later reset would wipe out.
        request = 0;
        imageReceivedCallback(client, response);
    };
    request = HttpClient::getInstance()->send(std::move(get));
}

void RemoteSprite::imageReceivedCallback(HttpClient*, HttpResponse& response) {
    if (!response.succeeded) {
        downloadFailed();
        return;
    }
    // A cancelled decode never calls back either.
    _decode = photo::decodeInBackground(std::move(response.body),
                                        [this](std::shared_ptr<const engine::Image> picture) {
                                            _decode = 0;
                                            if (picture)
                                                showPicture(*picture);
                                            else
                                                downloadFailed();
                                        });
}

void RemoteSprite::showPicture(const engine::Image& picture) {
    retryCount = 0;
    auto* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(url);
    if (engine::Texture2D* texture = cache->addImage(&picture, url)) setTexture(texture);
    if (saveToFile) saveCopy(picture);
}

// The picture at its own size, centred on a transparent canvas of saveSize: cropped where it
// is larger, padded where it is smaller.
void RemoteSprite::saveCopy(const engine::Image& picture) const {
    if (!wire::isPlainFileName(saveName)) {
        engine::log("remote picture not saved: \"%s\" is not a plain file name", saveName.c_str());
        return;
    }
    const int width = std::max(0, static_cast<int>(saveSize.x));
    const int height = std::max(0, static_cast<int>(saveSize.y));
    if (width == 0 || height == 0) return;
    engine::Image canvas;
    canvas.initWithColor(width, height, engine::Color4B(0, 0, 0, 0));
    // Half the difference in size, negative when the picture is larger. On a canvas 100 wide, a
    // picture of 60 gives left 20 and fills x 20 to 79; one of 140 gives left -20, so x 0 to 99
    // reads picture columns 20 to 119.
    const int left = (width - picture.getWidth()) / 2;
    const int top = (height - picture.getHeight()) / 2;
    for (int y = std::max(0, top); y < std::min(height, top + picture.getHeight()); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + picture.getWidth()); ++x) {
            canvas.setPixel(x, y, picture.getPixel(x - left, y - top));
        }
    }
    canvas.saveToFile(engine::FileUtils::getInstance().getWritablePath() + saveName, true);
}

// Counts the failure, then tries again at once while the limit allows. With a limit of 3, failures
// one to three each start another attempt and the fourth stops, leaving the sprite's current
// picture in place until reDownload resets the count.
void RemoteSprite::downloadFailed() {
    ++retryCount;
    dropRequest();
    if (retryCount <= _retryLimit) refreshAndDownloadInternal();
}
