/*
 * Forwards the game's push calls to the one installed PushImpl and remembers who listens for the
 * answers. The implementation is owned here, but the listener is a plain pointer, so its owner
 * must clear it with setListener(nullptr) before it goes away.
 */
#include "app/PushPlugin.h"

namespace {
std::unique_ptr<PushImpl>& implementation() {
    static std::unique_ptr<PushImpl> impl;
    return impl;
}
PushListener* listener = nullptr;
}  // namespace

// The former implementation is destroyed here, so pointers obtained from installed() must not be
// kept across this call. Passing null uninstalls it.
void PushPlugin::install(std::unique_ptr<PushImpl> impl) {
    implementation() = std::move(impl);
}
PushImpl* PushPlugin::installed() {
    return implementation().get();
}

void PushPlugin::setListener(PushListener* newListener) {
    listener = newListener;
}
PushListener* PushPlugin::getListener() {
    return listener;
}

void PushPlugin::init() {
    if (installed()) installed()->init();
}

void PushPlugin::idsAvailable() {
    if (installed()) installed()->idsAvailable();
}

void PushPlugin::postNotification(const std::string& payload) {
    if (installed()) installed()->postNotification(payload);
}
