/*
 * Forwards the game's requests to the host platform through an ExtrasImpl that each Extras owns.
 * The platform layer registers its factory first; Extras::create() then calls it once and keeps
 * the result, so a factory registered later does not reach an existing object. Without an
 * implementation, text queries give fixed defaults, yes-or-no queries give false and the other
 * operations do nothing.
 */
#include "app/Extras.h"

#include <atomic>

namespace {
// Atomic, so registering on one thread and creating on another do not race.
std::atomic<ExtrasFactory> platformFactory{nullptr};

std::string orDefault(std::string text, const char* fallback) {
    return text.empty() ? std::string(fallback) : text;
}
}  // namespace

void setExtrasFactory(ExtrasFactory factory) {
    platformFactory = factory;
}

ExtrasImpl* createExtrasObject(Extras* owner) {
    // Read once, so the null test and the call use the same pointer even if another thread
    // registers in between.
    ExtrasFactory factory = platformFactory;
    return factory ? factory(owner) : nullptr;
}

Extras* Extras::create() {
    auto* extras = new Extras();
    extras->createObject();
    return extras;
}

Extras* Extras::createWith(ExtrasImpl* impl) {
    auto* extras = new Extras();
    // Unlike the factory path, this does not tell `impl` who its owner is.
    extras->platform = impl;
    return extras;
}

Extras::~Extras() {
    delete platform;
}

void Extras::createObject() {
    // While the factory runs, `platform` is still null, so an implementation that calls its owner
    // back during construction gets the defaults.
    platform = createExtrasObject(this);
}

std::string Extras::getUniqueID() {
    return platform ? orDefault(platform->getUniqueID(), kDefaultUniqueId) : kDefaultUniqueId;
}
std::string Extras::getVersion() {
    return platform ? orDefault(platform->getVersion(), "1.0.0") : "1.0.0";
}
std::string Extras::getGmt() {
    return platform ? orDefault(platform->getGmt(), "1.0.0") : "1.0.0";
}
std::string Extras::getCountry() {
    // The default is the text "null", not an empty string, so a caller testing for an unknown
    // country must compare with that word.
    return platform ? orDefault(platform->getCountry(), "null") : "null";
}
bool Extras::checkPermission(std::string name) {
    return platform && platform->checkPermission(std::move(name));
}
bool Extras::isEU() {
    return platform && platform->isEU();
}

// From here on the operations return nothing, so the caller cannot tell whether a platform took
// the request.
void Extras::doVibrate() {
    if (platform) platform->doVibrate();
}
void Extras::loadAds(int type) {
    if (platform) platform->loadAds(type);
}
void Extras::showAds(int type) {
    if (platform) platform->showAds(type);
}
void Extras::hideAds(int type) {
    if (platform) platform->hideAds(type);
}
void Extras::signInUser() {
    if (platform) platform->signInUser();
}
void Extras::signOutUser() {
    if (platform) platform->signOutUser();
}
void Extras::showAllAchievements() {
    if (platform) platform->showAllAchievements();
}
void Extras::showAllLeaderboards() {
    if (platform) platform->showAllLeaderboards();
}
void Extras::unlockAchievementThis(std::string id) {
    if (platform) platform->unlockAchievementThis(std::move(id));
}
void Extras::incrementAchievementThis(std::string id, int steps) {
    if (platform) platform->incrementAchievementThis(std::move(id), steps);
}
void Extras::updateLeaderboardThis(std::string id, long score) {
    if (platform) platform->updateLeaderboardThis(std::move(id), score);
}
void Extras::showShareContent(std::string text, long value) {
    if (platform) platform->showShareContent(std::move(text), value);
}
void Extras::openAppStore() {
    if (platform) platform->openAppStore();
}
void Extras::openDeveloperAccount() {
    if (platform) platform->openDeveloperAccount();
}
void Extras::showFBPage() {
    if (platform) platform->showFBPage();
}
void Extras::showTwitterPage() {
    if (platform) platform->showTwitterPage();
}
void Extras::openCamera() {
    if (platform) platform->openCamera();
}
void Extras::openGallery() {
    if (platform) platform->openGallery();
}
void Extras::requestPermission(std::string name) {
    if (platform) platform->requestPermission(std::move(name));
}
void Extras::displayToastMessage(std::string text) {
    if (platform) platform->displayToastMessage(std::move(text));
}
void Extras::kochavaTracting(std::string event) {
    if (platform) platform->kochavaTracting(std::move(event));
}
