/*
 * Routes the game's Facebook calls to one installed implementation and keeps the one listener for
 * the answers. install() must come before init(), because init() on an empty slot does nothing and
 * is not repeated. Neither slot has a lock.
 */
#include "app/FacebookPlugin.h"

#include "engine/services/MainThreadQueue.h"

namespace {
std::unique_ptr<FacebookImpl>& implementation() {
    static std::unique_ptr<FacebookImpl> impl;
    return impl;
}
FacebookListener* listener = nullptr;
}  // namespace

void FacebookPlugin::install(std::unique_ptr<FacebookImpl> impl) {
    // Destroys the previous implementation, so a pointer from installed() must not be kept across
    // this call.
    implementation() = std::move(impl);
}
FacebookImpl* FacebookPlugin::installed() {
    return implementation().get();
}

void FacebookPlugin::setListener(FacebookListener* newListener) {
    listener = newListener;
}
FacebookListener* FacebookPlugin::getListener() {
    return listener;
}

void FacebookPlugin::init() {
    if (installed()) installed()->init();
}

void FacebookPlugin::login(const std::vector<std::string>& readPermissions) {
    if (installed()) {
        installed()->login(readPermissions);
        return;
    }
    // No platform login: answer as a failed one, on the next frame like a real plug-in.
    engine::MainThreadQueue::instance().post([] {
        // The listener is read when the task runs, so one replaced or cleared meanwhile is
        // respected.
        if (listener) listener->onLogin(false, "no Facebook login on this platform");
    });
}

bool FacebookPlugin::isLoggedIn() {
    return installed() && installed()->isLoggedIn();
}

std::string FacebookPlugin::getAccessToken() {
    return installed() ? installed()->getAccessToken() : std::string();
}

void FacebookPlugin::api(const std::string& path, const std::string& method,
                         const std::map<std::string, std::string>& params, const std::string& tag) {
    // Without an implementation no onAPI follows, so a caller must not wait for its tag.
    if (installed()) installed()->api(path, method, params, tag);
}

void FacebookPlugin::logout() {
    if (installed()) installed()->logout();
}
