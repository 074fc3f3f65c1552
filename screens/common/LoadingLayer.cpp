#include "screens/common/LoadingLayer.h"

#include <algorithm>
#include <vector>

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
// A screen is captured a band of rows a frame; four keep each frame's share small.
constexpr int kCaptureBands = 4;
constexpr const char* kCaptureKey = "captureBackdrop";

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

// The picture in progress: rows top-down, filled band by band from the bottom of the screen.
struct LoadingLayer::Capture {
    std::vector<engine::Node*> parts;
    Pose pose, unpose;
    int width = 0, height = 0, bandHeight = 0, nextBand = 0;
    std::vector<uint8_t> pixels;
};

LoadingLayer::~LoadingLayer() = default;

void LoadingLayer::captureBackdrop(engine::Node* screen, Pose pose, Pose unpose) {
    if (screen == nullptr) return;
    captureBackdrop(std::vector<engine::Node*>{screen}, std::move(pose), std::move(unpose));
}

void LoadingLayer::captureBackdrop(const std::vector<engine::Node*>& parts, Pose pose,
                                   Pose unpose) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    unschedule(kCaptureKey);
    _capture.reset();
    if (parts.empty() || width <= 0 || height <= 0) return;
    for (engine::Node* part : parts)
        if (part == nullptr) return;

    _capture = std::make_unique<Capture>();
    _capture->parts = parts;
    _capture->pose = std::move(pose);
    _capture->unpose = std::move(unpose);
    _capture->width = width;
    _capture->height = height;
    _capture->bandHeight = (height + kCaptureBands - 1) / kCaptureBands;
    _capture->pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    schedule(
        [this](float) {
            if (_capture->nextBand * _capture->bandHeight < _capture->height)
                captureBand();
            else
                finishCapture();
        },
        kCaptureKey);
}

// World rows from y0 up go into a target of the band's height: the parts are lowered by y0
// for the moment of the drawing.
void LoadingLayer::captureBand() {
    Capture& c = *_capture;
    const int y0 = c.nextBand * c.bandHeight;
    const int rows = std::min(c.bandHeight, c.height - y0);
    ++c.nextBand;

    engine::RenderTexture* target = engine::RenderTexture::create(c.width, rows);
    if (target == nullptr) return;
    const bool wasVisible = isVisible();
    setVisible(false);
    if (c.pose) c.pose();
    target->beginWithClear(0, 0, 0, 0);
    for (engine::Node* part : c.parts) {
        const engine::Vec2 place = part->getPosition();
        part->setPosition(place.x, place.y - static_cast<float>(y0));
        part->visit();
        part->setPosition(place);
    }
    target->end();
    if (c.unpose) c.unpose();
    setVisible(wasVisible);

    engine::Image* band = target->newImage();
    if (band && band->getWidth() == c.width && band->getHeight() == rows) {
        const size_t rowBytes = static_cast<size_t>(c.width) * 4;
        const size_t firstRow = static_cast<size_t>(c.height - y0 - rows);
        std::copy(band->getData(), band->getData() + rowBytes * rows,
                  c.pixels.begin() + static_cast<std::ptrdiff_t>(firstRow * rowBytes));
    }
    if (band) band->release();
}

void LoadingLayer::finishCapture() {
    unschedule(kCaptureKey);
    std::unique_ptr<Capture> capture = std::move(_capture);
    stackBlur(capture->pixels.data(), capture->width, capture->height);
    engine::Image image;
    if (!image.initWithRawData(capture->pixels.data(), capture->width, capture->height)) {
        engine::log("loading layer: the screen could not be captured; no blurred backdrop");
        return;
    }
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&image);

    if (_backdrop) _backdrop->removeFromParent();
    _backdrop = engine::Sprite::createWithTexture(texture);
    texture->release();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _backdrop->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    _backdrop->setVisible(_shown);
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
