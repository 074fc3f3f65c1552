#include <algorithm>

#include "engine/services/Base64.h"
#include "engine/services/FileUtils.h"
#include "net/SEngineIO.h"
#include "net/detail/PhotoTexture.h"
#include "net/detail/UrlText.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpRequestId;
using engine::network::HttpResponse;

namespace {

std::string serverAddress() {
    return "http://" + SEngineIO::settings().serverHost + ":" + SEngineIO::settings().serverPort;
}

}  // namespace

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
    const std::string userId = myUserId;
    auto id = std::make_shared<HttpRequestId>(0);
    request.callback = [this, userId, id](HttpClient* client, HttpResponse& response) {
        forgetPhotoRequest(*id);
        onPhotoUploaded(client, response, userId);
    };
    *id = HttpClient::getInstance()->send(std::move(request));
    if (*id != 0) _photoRequests.push_back(*id);
}

void SEngineIO::onPhotoUploaded(HttpClient*, HttpResponse&, const std::string& userId) {
    // The reply carries nothing the client uses; the listener hears of every outcome as 0.
    call(photoUploadedListener, 0, userId);
}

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
    clearPhotoTexture();
    if (response.succeeded) lastPhotoTexture = photo::textureFromBytes(response.body);
    call(photoDownloadedListener, lastPhotoTexture ? 0 : 1, userId, lastPhotoTexture);
}

void SEngineIO::clearPhotoTexture() {
    photo::releaseTexture(lastPhotoTexture);
    lastPhotoTexture = nullptr;
}

void SEngineIO::forgetPhotoRequest(HttpRequestId id) {
    _photoRequests.erase(std::remove(_photoRequests.begin(), _photoRequests.end(), id),
                         _photoRequests.end());
}
