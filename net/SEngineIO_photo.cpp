/*
 * Uploads and downloads profile pictures over HTTP, apart from the message connection. Each
 * request keeps its id in _photoRequests until its callback runs, and a downloaded body then goes
 * through a background decode tracked the same way in _photoDecodes. The decoded image becomes a
 * texture, and the listener gets either that or a failure reason. The user id is copied into every
 * callback, so the answer names the user it was asked for.
 */
#include <algorithm>

#include "engine/services/Base64.h"
#include "engine/services/FileUtils.h"
#include "engine/render/Image.h"
#include "net/SEngineIO.h"
#include "net/detail/PictureDecoder.h"
#include "net/detail/UrlText.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpRequestId;
using engine::network::HttpResponse;

namespace {

// Ends without a slash, so each caller adds its own path starting with one.
std::string serverAddress() {
    return "http://" + SEngineIO::settings().serverHost + ":" + SEngineIO::settings().serverPort;
}

// Returns an empty pointer when the image cannot be made into a texture; the caller treats that
// like a picture that failed to decode.
SEngineIO::PhotoTexture textureOf(const engine::Image& picture) {
    SEngineIO::PhotoTexture texture(new engine::Texture2D());
    texture->release();  // the reference above is the only one
    if (!texture->initWithImage(&picture)) return {};
    return texture;
}

}  // namespace

// The file is read in full before the request is sent, so it may change or vanish afterwards
// without affecting the upload.
void SEngineIO::setProfilePhoto(std::string path) {
    if (!isSignedUp()) return;
    HttpRequest request;
    request.type = HttpRequest::Type::Post;
    request.url = serverAddress() + "/uploads/";
    // Form-encoded so a standard parser reads the picture back exactly: a bare "+" of the
    // Base64 text would otherwise arrive as a space.
    request.body = "id=" + wire::percentEncode(myUserId) + "&av=" +
                   wire::percentEncode(engine::base64Encode(
                       engine::FileUtils::getInstance().getDataFromFile(path)));
    // Copied because myUserId may belong to somebody else by the time the reply arrives.
    const std::string userId = myUserId;
    // The callback is built before send returns the id, so both sides share it through a pointer
    // that is filled in afterwards.
    auto id = std::make_shared<HttpRequestId>(0);
    request.callback = [this, userId, id](HttpClient* client, HttpResponse& response) {
        forgetPhotoRequest(*id);
        onPhotoUploaded(client, response, userId);
    };
    *id = HttpClient::getInstance()->send(std::move(request));
    // An id of 0 stands for no request to keep track of, so it never enters the list.
    if (*id != 0) _photoRequests.push_back(*id);
}

void SEngineIO::onPhotoUploaded(HttpClient*, HttpResponse&, const std::string& userId) {
    // The reply carries nothing the client uses; the listener hears of every outcome as 0.
    call(photoUploadedListener, 0, userId);
}

// The id is percent-encoded because it becomes part of the path: a "/" or "?" in it would
// otherwise change which address is asked for.
void SEngineIO::downloadProfilePhotoOf(std::string userId) {
    if (!isSignedUp()) return;
    HttpRequest request;
    request.type = HttpRequest::Type::Get;
    request.url = serverAddress() + "/" + wire::percentEncode(userId) + ".png";
    auto id = std::make_shared<HttpRequestId>(0);
    request.callback = [this, userId, id](HttpClient* client, HttpResponse& response) {
        forgetPhotoRequest(*id);
        onPhotoDownloaded(client, response, userId);
    };
    *id = HttpClient::getInstance()->send(std::move(request));
    if (*id != 0) _photoRequests.push_back(*id);
}

void SEngineIO::onPhotoDownloaded(HttpClient*, HttpResponse& response, const std::string& userId) {
    // A failed transfer never reaches the decoder. Only a 404 is reported as NotFound; every other
    // failure, a 500 for example, is reported as Network.
    if (!response.succeeded) {
        const PhotoFailure failure =
            response.responseCode == 404 ? PhotoFailure::NotFound : PhotoFailure::Network;
        call(photoDownloadedListener, 1, userId, PhotoTexture(), failure);
        return;
    }
    // The response body is moved into the decoder, so nothing may read it after this call.
    auto id = std::make_shared<photo::DecodeId>(0);
    *id = photo::decodeInBackground(
        std::move(response.body), [this, userId, id](std::shared_ptr<const engine::Image> picture) {
            forgetPhotoDecode(*id);
            PhotoTexture texture = picture ? textureOf(*picture) : PhotoTexture();
            // A missing picture and a texture that could not be made both end as Refused: the
            // transfer worked, but its content was no usable image.
            if (texture) {
                call(photoDownloadedListener, 0, userId, texture, PhotoFailure::None);
            } else {
                call(photoDownloadedListener, 1, userId, PhotoTexture(), PhotoFailure::Refused);
            }
        });
    _photoDecodes.push_back(*id);
}

// remove only shifts the kept ids forward and erase cuts off the rest. An id that is not in the
// list changes nothing.
void SEngineIO::forgetPhotoRequest(HttpRequestId id) {
    _photoRequests.erase(std::remove(_photoRequests.begin(), _photoRequests.end(), id),
                         _photoRequests.end());
}

void SEngineIO::forgetPhotoDecode(uint64_t id) {
    _photoDecodes.erase(std::remove(_photoDecodes.begin(), _photoDecodes.end(), id),
                        _photoDecodes.end());
}
