#include "screens/common/LoadingLayer.h"

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"
#include "screens/common/StackBlur.h"
#include "table/Card.h"

namespace {

constexpr int kBackdropZ = 0;
constexpr int kCardsZ = 1;
constexpr int kCoinsZ = 2;
constexpr int kTurnTag = 1;

// How far each ace leans when the fan is open; the first one stays upright.
constexpr float kCardLean[3] = {0, 13, 26};

engine::Action* turnForever() {
    return engine::RepeatForever::create(engine::RotateTo::create(5, 720));
}

}  // namespace

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    layer->autorelease();
    return layer;
}

LoadingLayer::LoadingLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const float midX = origin.x + visible.width / 2;
    const float midY = origin.y + visible.height / 2;

    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("loding_coins_bg.png");
    panel->setPosition(midX, midY - 100);
    addChild(panel, kCoinsZ);
    _coins = engine::Sprite::createWithSpriteFrameName("loding_coins.png");
    _coins->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    panel->addChild(_coins);

    const char suits[3] = {'F', 'L', 'K'};
    for (int i = 0; i < 3; ++i) {
        _cards[i] = Card::create(14, suits[i], 0);
        _cards[i]->setAnchorPoint(engine::Vec2(0.5f, 0));
        _cards[i]->setPosition(midX, midY - 65);
        _cards[i]->back->setVisible(false);
        addChild(_cards[i], kCardsZ);
    }
    setVisible(false);
}

void LoadingLayer::captureBackdrop(engine::Node* screen) {
    if (screen == nullptr) return;
    captureBackdrop(std::vector<engine::Node*>{screen});
}

void LoadingLayer::captureBackdrop(const std::vector<engine::Node*>& parts) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    if (parts.empty() || width <= 0 || height <= 0) return;

    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    target->beginWithClear(0, 0, 0, 0);
    for (engine::Node* part : parts)
        if (part) part->visit();
    target->end();
    engine::Image* image = target->newImage();
    if (image == nullptr || image->isEmpty()) {
        engine::log("loading layer: the screen could not be captured; no blurred backdrop");
        if (image) image->release();
        return;
    }
    stackBlur(image->getData(), image->getWidth(), image->getHeight());
    auto* texture = new engine::Texture2D();
    texture->initWithImage(image);
    image->release();

    if (_backdrop) _backdrop->removeFromParent();
    _backdrop = engine::Sprite::createWithTexture(texture);
    texture->release();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _backdrop->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    _backdrop->setVisible(false);
    addChild(_backdrop, kBackdropZ);
}

void LoadingLayer::showLoading() {
    if (_shown) return;
    _shown = true;
    if (_backdrop) _backdrop->setVisible(true);
    engine::Action* turn = turnForever();
    turn->setTag(kTurnTag);
    _coins->runAction(turn);
    setVisible(true);
    // The aces rock on their faces, so they turn around the card's lower middle.
    for (int i = 1; i < 3; ++i) {
        _cards[i]->face->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::RotateTo::create(1.5f, kCardLean[i]),
                                     engine::RotateTo::create(1.5f, 0), nullptr)));
    }
}

void LoadingLayer::hideLoading() {
    if (!_shown) return;
    _shown = false;
    _coins->stopActionByTag(kTurnTag);
    if (_backdrop) _backdrop->setVisible(false);
    setVisible(false);
    for (Card* card : _cards) {
        card->face->stopAllActions();
        card->setCardRotation(0);
    }
}
