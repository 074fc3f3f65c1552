/*
 * Grows and shrinks a whole overlay between scale 0 and 1. Opening and closing may interrupt each
 * other at any moment: both run their animation under one tag and first stop whatever still runs
 * under it.
 */
#include "lobby/overlays/ScalingOverlay.h"

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"

namespace {
constexpr int kScaleTag = 0x6e57;
}  // namespace

ScalingOverlay::ScalingOverlay(float scaleSeconds)
    : LobbyOverlay(false), _scaleSeconds(scaleSeconds) {
    setScale(0);
}

engine::Sprite* ScalingOverlay::addTitledPanel() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = engine::Sprite::create("instructionPanel.png");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    engine::Label* title = engine::Label::createWithTTF("zarnovi", "ARJULIAN.ttf", 30);
    title->setPosition(size.width / 2, size.height - 33);
    panel->addChild(title);
    return panel;
}

void ScalingOverlay::open() {
    // Also cancels the pending hide of an unfinished close, which would otherwise make the
    // reopened layer vanish.
    stopActionByTag(kScaleTag);
    setVisible(true);
    engine::Action* grow = engine::ScaleTo::create(_scaleSeconds, 1);
    grow->setTag(kScaleTag);
    runAction(grow);
}

// ScaleTo starts from the current scale, so closing at a half-grown 0.5 shrinks from there, still
// over the full time. The hide comes last in the sequence, keeping the layer visible while it
// shrinks.
void ScalingOverlay::close() {
    stopActionByTag(kScaleTag);
    engine::Action* shrink = engine::Sequence::create(engine::ScaleTo::create(_scaleSeconds, 0),
                                                      engine::Hide::create(), nullptr);
    shrink->setTag(kScaleTag);
    runAction(shrink);
}
