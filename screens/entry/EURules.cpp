/*
 * Shows the consent page with its two tick boxes and lets the player go on to the login screen
 * only after accepting. The accept button depends on two separate things: the page's finished
 * loading gives it its size, and the boxes enable it. Menu taps arrive in two handlers, one for
 * the boxes and one for accept, not now and the policy link, which tell their senders apart by
 * tag. Accepting stores the consent before the scene changes; not now and the back key end the
 * game.
 */
#include "screens/entry/EURules.h"

#include "app/BuildSettings.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/OpenUrl.h"
#include "engine/ui/WebView.h"
#include "screens/common/Buttons.h"

namespace {
enum Tag { kAccept = 1, kNotNow = 2, kPrivacyPolicy = 3 };
// These numbers overlap with those of Tag, which does no harm because the boxes have a callback of
// their own. An item moved to the other callback would need a number that is free there.
enum BoxTag { kAgeBox = 1, kTermsBox = 2 };
constexpr uint8_t kDimmed = 150;
}  // namespace

engine::Scene* EURules::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(EURules::create());
    return scene;
}

EURules* EURules::create() {
    auto* layer = new EURules();
    layer->autorelease();
    return layer;
}

EURules::EURules() {
    GameController* gc = GameController::getInstance();
    // Opening this screen takes back any stored consent, and only the accept button sets it to 1
    // again. Leaving in another way therefore keeps it at 0.
    gc->setIntegerForKey(SettingsKey::kIsConsent, 0);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;

    engine::Sprite* background = engine::Sprite::create("gamePlayBg.png");
    background->setPosition(w / 2, h / 2);
    addChild(background);

    // One handler serves accept, not now and the policy link, so each of them needs its tag set
    // before it can be told apart.
    auto onAccept = [this](engine::Ref* sender) { btnAcceptCallback(sender); };
    acceptButton = frameButton("acceptBtn.png", onAccept);
    acceptButton->setName("acceptBtn");
    acceptButton->setTag(kAccept);
    acceptButton->setPosition(w / 2, 50);
    // Invisible until the page has loaded, and unusable until both boxes are ticked.
    acceptButton->setScale(0);
    acceptButton->setEnabled(false);
    acceptButton->setOpacity(kDimmed);

    engine::MenuItemSprite* notNow = frameButton("notNowBtn.png", onAccept);
    notNow->setName("notNowBtn");
    notNow->setTag(kNotNow);
    notNow->setPosition(w / 2 + 175, 50);

    auto onCheck = [this](engine::Ref* sender) { btnCheckSelectCallback(sender); };
    ageBox = fileButton("checkbox2.png", onCheck);
    ageBox->setName("checkbox2");
    ageBox->setTag(kAgeBox);
    // The opacity is more than a look here: the check handler reads it to learn whether a box is
    // ticked. Any other change to a box's opacity would upset that state.
    ageBox->setOpacity(kUnticked);
    ageBox->setPosition(w / 2 - 300, h / 2 - 140);
    termsBox = fileButton("checkbox2.png", onCheck);
    termsBox->setName("checkbox2");
    termsBox->setTag(kTermsBox);
    termsBox->setOpacity(kUnticked);
    termsBox->setPosition(w / 2 - 300, h / 2 - 225);

    // Single-line texts get their box width only: a label drops a line taller than its box,
    // and this font's lines are a little taller than the boxes of the layout.
    engine::Label* policyText =
        engine::Label::createWithTTF("privacy policy", "ARJULIAN.ttf", 28, engine::Size(200, 0));
    policyText->setTextColor(engine::Color4B(0, 0, 255, 255));
    engine::MenuItemLabel* policy = engine::MenuItemLabel::create(policyText, onAccept);
    policy->setName("privacyPolicy");
    policy->setTag(kPrivacyPolicy);
    policy->setPosition(w / 2 + 150, h / 2 - 80);

    engine::Menu* menu = engine::Menu::create(acceptButton, notNow, ageBox, termsBox, policy);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    auto text = [this](const char* words, float size, const engine::Size& box,
                       const engine::Vec2& at) {
        engine::Label* label = engine::Label::createWithTTF(words, "ARJULIAN.ttf", size, box);
        label->setPosition(at);
        addChild(label);
    };
    text("my age is not below 16yr.", 32, {580, 0}, {w / 2 + 35, h / 2 - 140});
    text("i understand and accept all the t&c", 32, {580, 0}, {w / 2 + 35, h / 2 - 225});
    text("*before accept t&c read our", 22, {420, 0}, {w / 2 - 60, h / 2 - 80});
    // Has the same centre as the web view added below, so it fills the place where the page will
    // appear.
    text("Loading GDPR consent", 50, engine::Size::ZERO, {w / 2, h / 2 + 150});

    webView = engine::WebView::create();
    webView->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    webView->setPosition(engine::Vec2(w / 2, h / 2 + 150));
    // Centred on its position, the view leaves 15 free at each side and reaches from 50 below the
    // screen's middle to 350 above it. The policy line at 80 below the middle therefore stays
    // clear of it.
    webView->setContentSize(engine::Size(w - 30, 400));
    webView->setScalesPageToFit(true);
    webView->setOnDidFinishLoading([this](engine::WebView* view, const std::string& url) {
        onWebViewDidFinishLoading(view, url);
    });
    webView->loadURL("http://" + BuildSettings::gameServerHost() + ":" +
                     BuildSettings::gameServerPort() +
                     "/terms_and_condition/gdpr_terms_and_condition.html");
    addChild(webView, 1);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void EURules::btnCheckSelectCallback(engine::Ref* sender) {
    auto* box = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (box == nullptr) return;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    // The box's own opacity tells its old state: the unticked value means that this tap ticks it,
    // and any other value that it unticks it.
    const bool tick = box->getOpacity() == kUnticked;
    box->setOpacity(tick ? kTicked : kUnticked);
    // Replaces both pictures, so the pressed one shows the new state as well.
    setButtonFile(box, tick ? "checkbox1.png" : "checkbox2.png");

    // Read after the tapped box has changed, so both values are current. Unticking either box
    // later disables the accept button again.
    const bool both = ageBox->getOpacity() == kTicked && termsBox->getOpacity() == kTicked;
    acceptButton->setEnabled(both);
    acceptButton->setOpacity(both ? 255 : kDimmed);
}

void EURules::btnAcceptCallback(engine::Ref* sender) {
    GameController* gc = GameController::getInstance();
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Once acceptance is stored, this handler ignores all three of its items, so a second tap on
    // accept cannot create the login scene twice.
    if (node == nullptr || gc->getBoolForKey(SettingsKey::kIsAcceptTC, false)) return;
    gc->playSFX("sfx_btn_press.mp3");
    switch (node->getTag()) {
        case kAccept:
            // Both values are written before the login scene is asked for, so that scene already
            // finds the consent in place.
            gc->setIntegerForKey(SettingsKey::kIsConsent, 1);
            gc->setBoolForKey(SettingsKey::kIsAcceptTC, true);
            gc->createScene(GameController::kLoginMode, 0);
            break;
        case kNotNow:
            engine::Director::getInstance()->end();
            break;
        case kPrivacyPolicy:
            engine::openURL(BuildSettings::privacyPolicyAddress() +
                            "/App_PrivacyPolicy/privacypolicy_new.html");
            break;
        default:
            break;
    }
}

void EURules::onWebViewDidFinishLoading(engine::WebView* /*view*/, const std::string& url) {
    engine::log("consent: terms page loaded from %s", url.c_str());
    // Makes the button visible but does not enable it; that still depends on the boxes, which can
    // be ticked before or after the page has loaded.
    acceptButton->setScale(1);
}

void EURules::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    // Only the back key is kept from other listeners; backspace ends the game too but is passed
    // on.
    if (key == Key::KEY_BACK) event->stopPropagation();
    if (key == Key::KEY_BACK || key == Key::KEY_BACKSPACE) engine::Director::getInstance()->end();
}
