#include "platform/desktop/DesktopOverlay.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/render/Label.h"

namespace {
// A host toast speaks with the game's voice; the sans face stays for the host's countdown.
const char* kToastFont = "ARJULIAN.ttf";
const char* kFont = "fonts/sans.ttf";
// Below the top edge, where the screens keep no control near the middle (the lobby's and the
// table's top bars hold theirs at the sides); the bottom row holds the entry screens' name
// box and play buttons.
constexpr float kToastTopMargin = 24;
}  // namespace

DesktopOverlay::DesktopOverlay() : rootNode(engine::Node::create()) {
    rootNode->setName("hostOverlay");
}

DesktopOverlay::~DesktopOverlay() {
    if (rootNode->getParent()) rootNode->removeFromParent();
}

void DesktopOverlay::attachTo(engine::Scene* scene) {
    if (!scene || rootNode->getParent() == scene) return;
    if (rootNode->getParent()) rootNode->removeFromParentAndCleanup(false);
    scene->addChild(rootNode.get(), kZOrder);
}

void DesktopOverlay::update(float seconds) {
    if (!toast) return;
    toastAge += seconds;
    const float left = kToastSeconds + kToastFadeSeconds - toastAge;
    if (left <= 0) {
        toast->removeFromParent();
        toast = nullptr;
    } else if (left < kToastFadeSeconds) {
        toast->setOpacity(static_cast<uint8_t>(255 * left / kToastFadeSeconds));
    }
}

void DesktopOverlay::showToast(const std::string& text) {
    if (toast) toast->removeFromParent();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();

    // As wide as its text, wrapping only past most of the screen's width.
    engine::Label* label = engine::Label::createWithTTF(text, kToastFont, 26);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    const float widest = visible.width * 0.6f;
    if (label->getContentSize().width > widest) label->setDimensions(widest, 0);
    label->setTextColor(engine::Color4B::WHITE);
    const engine::Size textSize = label->getContentSize();
    const float padding = 18;
    engine::LayerColor* box =
        engine::LayerColor::create(engine::Color4B(40, 40, 40, 220), textSize.width + 2 * padding,
                                   textSize.height + 2 * padding);
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::Vec2(0.5f, 1));
    box->setPosition(origin.x + visible.width / 2, origin.y + visible.height - kToastTopMargin);
    box->setCascadeOpacityEnabled(true);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label);
    box->setName("hostToast");
    rootNode->addChild(box);
    toast = box;
    toastAge = 0;
}

void DesktopOverlay::showCountdown(const std::string& text) {
    if (text.empty()) {
        if (videoShade) videoShade->removeFromParent();
        videoShade = nullptr;
        countdown = nullptr;
        return;
    }
    if (!videoShade) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200),
                                                               visible.width, visible.height);
        shade->setPosition(origin);
        shade->setName("hostVideo");
        // A playing video covers the game: the game gets no touches meanwhile.
        auto* blocker = engine::EventListenerTouchOneByOne::create();
        blocker->setSwallowTouches(true);
        blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(blocker, shade);
        countdown = engine::Label::createWithTTF(text, kFont, 40);
        countdown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        countdown->setPosition(visible.width / 2, visible.height / 2);
        shade->addChild(countdown);
        rootNode->addChild(shade);
        videoShade = shade;
    }
    countdown->setString(text);
}
