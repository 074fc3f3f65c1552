/*
 * Builds the waiting overlay hidden and prepares its blurred backdrop over several frames.
 * captureBackdrop() starts the drawing, the last band leads to blurCapture(), and showBackdrop()
 * turns the blurred pixels into a sprite. Showing and hiding do not wait for any of this: _shown
 * links the two sides, so a backdrop that is finished late takes its visibility from it. A new
 * capture drops the one under way, whether it is still drawing or already blurring.
 */
#include "screens/common/LoadingLayer.h"

#include <vector>

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/BandedPicture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/BackgroundWork.h"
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
    // A child is placed in its parent's coordinates, so half the panel's size puts the coins in
    // its middle.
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

LoadingLayer::~LoadingLayer() {
    // The job's second function uses this layer, so it must not run once the layer is gone.
    if (_blurJob != 0) engine::background::cancel(_blurJob);
}

void LoadingLayer::captureBackdrop(engine::Node* screen, Pose pose, Pose unpose) {
    if (screen == nullptr) return;
    captureBackdrop(std::vector<engine::Node*>{screen}, std::move(pose), std::move(unpose));
}

void LoadingLayer::captureBackdrop(const std::vector<engine::Node*>& parts, Pose pose,
                                   Pose unpose) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Three things can be left from an earlier capture: the per-frame callback, the half-drawn
    // picture and the blur job. The callback goes first because it uses _capture without checking
    // for null.
    unschedule(kCaptureKey);
    _capture.reset();
    if (_blurJob != 0) engine::background::cancel(_blurJob);
    _blurJob = 0;

    // The overlay itself stays out of its backdrop.
    auto wasVisible = std::make_shared<bool>(false);
    // The visibility is read anew for each band, since showLoading() or hideLoading() may be
    // called between two bands. A value saved once at the start would undo that call.
    auto hide = [this, wasVisible, pose = std::move(pose)] {
        *wasVisible = isVisible();
        setVisible(false);
        if (pose) pose();
    };
    auto show = [this, wasVisible, unpose = std::move(unpose)] {
        // Undoes the steps of hide in reverse order: first the screen's pose, then the overlay's
        // own visibility.
        if (unpose) unpose();
        setVisible(*wasVisible);
    };
    _capture = std::make_unique<engine::BandedPicture>(
        parts, static_cast<int>(visible.width), static_cast<int>(visible.height), kCaptureBands,
        engine::Color4B(0, 0, 0, 0), std::move(hide), std::move(show));
    if (_capture->isDone()) {  // nothing to draw: no parts, or no screen yet
        _capture.reset();
        return;
    }
    scheduleFromNextFrame(
        [this](float) {
            // With four bands this runs on four frames, and the fourth call also starts the blur.
            _capture->drawNextBand();
            if (_capture->isDone()) blurCapture();
        },
        kCaptureKey);
}

// The blur of a whole screen would hold a frame: it runs on the worker.
void LoadingLayer::blurCapture() {
    unschedule(kCaptureKey);
    const int width = _capture->width(), height = _capture->height();
    // Both functions below share this one buffer: the first blurs it in place, the second moves it
    // into the texture. The shared pointer keeps it alive even if the layer is destroyed during
    // the blur.
    auto pixels = std::make_shared<std::vector<uint8_t>>(_capture->takePixels());
    _blurJob = engine::background::run(
        [pixels, width, height] { stackBlur(pixels->data(), width, height); },
        [this, pixels, width, height] {
            // The job is over, so its number is cleared; otherwise the destructor or a new capture
            // would cancel a finished job.
            _blurJob = 0;
            // Reset only now, so isCapturing() stays true while the blur is running and not just
            // while bands are drawn.
            _capture.reset();
            showBackdrop(std::move(*pixels), width, height);
        });
}

void LoadingLayer::showBackdrop(std::vector<uint8_t> pixels, int width, int height) {
    auto* texture = new engine::Texture2D();
    if (!texture->initWithPixels(std::move(pixels), width, height)) {
        texture->release();
        engine::log("loading layer: the screen could not be captured; no blurred backdrop");
        return;
    }
    // The old backdrop goes only after the new texture has been made, so a failed capture leaves
    // the earlier picture in place.
    if (_backdrop) _backdrop->removeFromParent();
    _backdrop = engine::Sprite::createWithTexture(texture);
    // The sprite holds the texture from here on, so the reference that came with new is given up.
    texture->release();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _backdrop->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    // The overlay may have been shown or hidden since the capture began, so the current state
    // counts.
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
        // Each ace takes 1.5 seconds to lean out and 1.5 to come back, so the fan opens and closes
        // every 3 seconds, to 13 degrees for the second card and 26 for the third. The loop starts
        // at 1 because the first card's lean is 0.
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
        // The rocking actions repeat forever and carry no tag, so all actions of the face are
        // stopped. That can leave a card at any angle, hence the reset to 0 for the next showing.
        card->face->stopAllActions();
        card->setCardRotation(0);
    }
}
