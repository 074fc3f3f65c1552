/*
 * Answers the game's push calls on the desktop. The id goes to the listener through the
 * main-thread queue, and a notification goes out as an HTTP POST whose result comes back in the
 * request's callback. Either answer is dropped when no listener is installed at delivery.
 */
#include "platform/desktop/DesktopPush.h"

#include "app/BuildSettings.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/desktop/StableId.h"

namespace {
std::string pushId() {
    return stableId("push_id.txt", "PUSH-");
}
}  // namespace

void DesktopPush::init() {
    engine::log("push (desktop): ready");
}

void DesktopPush::idsAvailable() {
    // The id is fetched before queueing and copied into the lambda; the same text serves as both
    // of the listener's ids.
    std::string id = pushId();
    engine::MainThreadQueue::instance().post([id] {
        if (PushListener* listener = PushPlugin::getListener()) listener->onIdsAvailable(id, id);
    });
}

void DesktopPush::postNotification(const std::string& payload) {
    engine::network::HttpRequest request;
    request.type = engine::network::HttpRequest::Type::Post;
    request.url = BuildSettings::pushAddress() + "/push/notifications";
    request.headers = {"Content-Type: application/json"};
    request.body = payload;
    request.tag = "push";
    // Captures nothing, so the request may outlive this object. A failure is logged and still
    // reported, with false.
    request.callback = [](engine::network::HttpClient*, engine::network::HttpResponse& response) {
        if (!response.succeeded)
            engine::log("push (desktop): posting failed (%s)", response.errorText.c_str());
        if (PushListener* listener = PushPlugin::getListener())
            listener->onPostNotification(response.succeeded, response.bodyText());
    };
    engine::network::HttpClient::getInstance()->send(std::move(request));
}
