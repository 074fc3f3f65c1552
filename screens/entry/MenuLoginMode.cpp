/*
 * Builds the login-mode screen in its constructor and keeps it alive through a tap, a key press or
 * a lost connection. The loading layer, the popups and the dim layer behind them are created once
 * and then shown or hidden, with a flag for each that input handlers test before they act. Network
 * events arrive through slots the screen takes on construction and gives up before another screen
 * or the controller carries on. A lost connection does not repair this screen: reload() has the
 * controller build a new one.
 */
#include "screens/entry/MenuLoginMode.h"

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/Buttons.h"
#include "screens/common/LoadingLayer.h"

namespace {
constexpr int kDimZ = 10;
constexpr int kLoadingZ = 50;
constexpr const char* kSparkleKey = "updateGame";
}  // namespace

// Set by the constructor and cleared by the destructor, so it has to be tested for nullptr before
// use.
MenuLoginMode* MenuLoginMode::MenuLoginModeObject = nullptr;

engine::Scene* MenuLoginMode::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MenuLoginMode::create());
    return scene;
}

MenuLoginMode* MenuLoginMode::create() {
    auto* layer = new MenuLoginMode();
    layer->autorelease();
    return layer;
}

MenuLoginMode::MenuLoginMode()
    : sparklePositions{{42.02f, 631.6f},    {126.15f, 515.77f}, {52.13f, 427.94f},
                       {386.99f, 411.9f},   {434.78f, 643.86f}, {496.54f, 527.9f},
                       {695.95f, 657.94f},  {634.94f, 373.62f}, {512.56f, 244.66f},
                       {1181.76f, 304.78f}, {1235.64f, 467.5f}, {1231.78f, 653.47f},
                       {240.02f, 639.94f},  {649.06f, 136.54f}, {1145.09f, 64.86f}} {
    MenuLoginModeObject = this;

    // Comes first because createErrorMsgLayer may open its popup during construction and hands
    // this layer to it.
    dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100));
    dimLayer->setVisible(false);
    addChild(dimLayer, kDimZ);

    // The loading layer must exist before initGame, which captures its backdrop. The error popup
    // is made after initGame, so it cannot be part of that backdrop.
    createLoadingLayer();
    createAllListener();
    createInstructionLayer();
    createUpdateLayer();
    initGame();
    createErrorMsgLayer();

    GameController* gc = GameController::getInstance();
    // previousScene 0 limits this to the start of the game, so a player who comes back from
    // another screen gets to choose again. The country check is skipped, hence the country code is
    // restored from the settings.
    if (gc->getStringForKey(SettingsKey::kConnectAs, "") == "Fb" && gc->previousScene == 0) {
        // Just started with a stored Facebook login: sign in again without a tap.
        showLoadingLayer();
        gc->countryCode = gc->getStringForKey(SettingsKey::kMyCountry, "");
        connectWithFacebook();
    }
}

MenuLoginMode::~MenuLoginMode() {
    // A replacement screen may already have registered itself when this one is destroyed, and its
    // pointer must not be wiped.
    if (MenuLoginModeObject == this) MenuLoginModeObject = nullptr;
    // An id of 0 means no request is running; the reply callback puts it back to 0.
    if (_countryRequest != 0) engine::network::HttpClient::getInstance()->detach(_countryRequest);
}

void MenuLoginMode::initGame() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;

    engine::Sprite* background = engine::Sprite::create("modeScreen.png");
    background->setPosition(w / 2, h / 2);
    addChild(background);

    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("starLight.png");
    star->setPosition(w / 2 + 470, h / 2 + 210);
    star->runAction(engine::RepeatForever::create(engine::RotateTo::create(5, 720)));
    addChild(star);

    auto onLogin = [this](engine::Ref* sender) { loginOptionSelectCallBack(sender); };
    // Makes a new action on each call, because a running action belongs to one node and the two
    // buttons each need their own. One pulse takes 0.3 + 0.3 = 0.6 seconds.
    auto pulse = [] {
        return engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.3f, 1.0f), nullptr));
    };
    facebookButton = frameButton("FB--button.png", onLogin);
    facebookButton->setName("playAsFb");
    facebookButton->setPosition(w / 2 + 300, h / 2 - 140);
    facebookButton->runAction(pulse());
    guestButton = frameButton("guest-button.png", onLogin);
    guestButton->setName("playAsGuest");
    guestButton->setPosition(w / 2 + 300, h / 2 - 140 - 120);
    guestButton->runAction(pulse());
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(facebookButton);
    menu->addChild(guestButton);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    // Must follow the addition of the background and buttons, or they would be absent from the
    // backdrop.
    loadingLayer->captureBackdrop(this);

    // A sparkle lives 0.3 + 0.3 + 0.1 = 0.7 seconds and a new one starts every 0.6, so two overlap
    // for about 0.1 seconds, while the older is already shrunk to nothing.
    schedule([this](float dt) { updateGame(dt); }, 0.6f, engine::Scheduler::REPEAT_FOREVER, 0.5f,
             kSparkleKey);
}

void MenuLoginMode::updateGame(float /*dt*/) {
    // 0 and 14 are the first and last index of the 15 positions set in the constructor; change the
    // list and these bounds together.
    const int index = GameController::getRandom(0, 14);
    engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName("starLight2.png");
    sparkle->setPosition(sparklePositions[index]);
    sparkle->setScale(0);
    addChild(sparkle, 1);
    // RemoveSelf ends the sequence so that finished sparkles do not pile up as children of the
    // screen.
    sparkle->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1), engine::ScaleTo::create(0.3f, 0),
        engine::DelayTime::create(0.1f), engine::RemoveSelf::create(), nullptr));
}

void MenuLoginMode::createLoadingLayer() {
    loadingLayer = LoadingLayer::create();
    addChild(loadingLayer, kLoadingZ);
}

// A second call while loading is shown does nothing, so callers need not check. The flag also
// blocks the login buttons and the back key.
void MenuLoginMode::showLoadingLayer() {
    if (isLoadingShown) return;
    isLoadingShown = true;
    loadingLayer->showLoading();
}

void MenuLoginMode::hideLoadingLayer() {
    if (!isLoadingShown) return;
    isLoadingShown = false;
    loadingLayer->hideLoading();
}

// Works from the most pressing state down: a key is ignored during loading, closes the guest
// confirmation if that is open, and otherwise ends the game.
void MenuLoginMode::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    if (key == Key::KEY_BACK) event->stopPropagation();
    if (key != Key::KEY_BACK && key != Key::KEY_BACKSPACE) return;
    if (isLoadingShown) return;
    if (isInstructionShown) {
        hideInstruction();
        return;
    }
    engine::Director::getInstance()->end();
}

void MenuLoginMode::createAllListener() {
    takeNetworkSlots();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    // Tied to this node, so the listener goes away with the screen and needs no removal in
    // removeAllListener.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Claims every touch so nothing behind the screen reacts.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void MenuLoginMode::takeNetworkSlots() {
    _slots.take(&SEngineIO::disconnectUserListener, [this](int code) { onDisconnectUser(code); });
    _slots.take(&SEngineIO::internetOffListener, [this](int code) { onInternetOff(code); });
    _slots.take(&SEngineIO::receivedErrorListener, [this](int code) { onReceivedError(code); });
    _slots.take(&SEngineIO::photoUploadedListener,
                [this](int code, std::string id) { onPhotoUploaded(code, id); });
}

void MenuLoginMode::removeAllListener() {
    _slots.release();
}

void MenuLoginMode::reload() {
    // Letting go of the slots first keeps further network events from asking this outgoing screen
    // for a second reload.
    removeAllListener();
    GameController::getInstance()->createScene(GameController::kLoginMode, 0);
}

void MenuLoginMode::onDisconnectUser(int code) {
    engine::log("login mode: disconnected (code %d)", code);
    // Code 0 is the one that rebuilds the screen; other codes are just logged, unlike the two
    // handlers below, which reload whatever the code.
    if (code == 0) reload();
}

void MenuLoginMode::onInternetOff(int code) {
    engine::log("login mode: connection lost (code %d)", code);
    reload();
}

void MenuLoginMode::onReceivedError(int code) {
    engine::log("login mode: server connection error (code %d)", code);
    reload();
}

void MenuLoginMode::onPhotoUploaded(int code, std::string senderId) {
    engine::log("login mode: photo upload finished with %d for %s", code, senderId.c_str());
}
