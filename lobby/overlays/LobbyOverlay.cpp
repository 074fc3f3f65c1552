/*
 * Shows and hides a lobby layer, with an optional panel that pops up on it. An overlay starts
 * hidden; open makes it visible and grows the panel to full size, and close hides it and returns
 * the panel to 0 for the next time. A parked overlay is also moved to kParkedX while closed.
 */
#include "lobby/overlays/LobbyOverlay.h"

#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"

namespace {
constexpr int kPanelOpenTag = 0x10b0;
}  // namespace

LobbyOverlay* LobbyOverlay::create(bool parked) {
    auto* overlay = new LobbyOverlay(parked);
    overlay->autorelease();
    return overlay;
}

LobbyOverlay::LobbyOverlay(bool parked) : _parked(parked) {
    setVisible(false);
    if (_parked) setPositionX(kParkedX);
}

void LobbyOverlay::setPanel(engine::Node* panel) {
    _panel = panel;
    if (_panel) _panel->setScale(0);
}

void LobbyOverlay::open() {
    if (_parked) setPositionX(0);
    setVisible(true);
    animatePanelOpen();
}

void LobbyOverlay::animatePanelOpen() {
    if (!_panel) return;
    // Keeps a repeated open from running two grows at once, and leaves the panel's other actions
    // alone.
    _panel->stopActionByTag(kPanelOpenTag);
    auto* grow = engine::Sequence::create(
        engine::DelayTime::create(0.1f),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.8f, 1.0f)), nullptr);
    grow->setTag(kPanelOpenTag);
    _panel->runAction(grow);
}

void LobbyOverlay::close() {
    setVisible(false);
    if (_parked) setPositionX(kParkedX);
    if (_panel) {
        // Stopped before the reset, as a grow still running would scale the panel up again.
        _panel->stopActionByTag(kPanelOpenTag);
        _panel->setScale(0);
    }
}
