/*
 * Answers questions about a node of unknown kind by trying the engine's widget and sprite classes
 * in turn with dynamic_cast. A kind not listed here gets the neutral answer: no enabled state, or
 * an empty picture name. The size test needs no casts, since it works on the node's corners in
 * world space.
 */
#include "platform/desktop/NodeQueries.h"

#include "engine/base/Node.h"
#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Slider.h"

std::optional<bool> enabledState(const engine::Node* node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->isEnabled();
    if (auto* menu = dynamic_cast<const engine::Menu*>(node)) return menu->isEnabled();
    if (auto* box = dynamic_cast<const engine::CheckBox*>(node)) return box->isEnabled();
    if (auto* slider = dynamic_cast<const engine::Slider*>(node)) return slider->isEnabled();
    if (auto* edit = dynamic_cast<const engine::EditBox*>(node)) return edit->isEnabled();
    // Not the same as false: the caller can tell a node that has no switch from one that is
    // switched off.
    return std::nullopt;
}

bool hasSizeOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, 0));
    const engine::Vec2 c = node->convertToWorldSpace(engine::Vec2(0, size.height));
    // The cross product of the two edges is the signed area: a 10 by 5 box gives 50, and zero
    // width, zero height or a scale of 0 gives 0. A mirrored node gives a negative area, which
    // still counts.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross != 0;
}

std::string pictureName(const engine::Node* node) {
    const engine::SpriteFrame* frame = nullptr;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        frame = sprite->getSpriteFrame();
    } else if (auto* nine = dynamic_cast<const engine::Scale9Sprite*>(node)) {
        frame = nine->getSpriteFrame();
    } else if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) {
        // A timer may have no sprite, so that is checked before asking for its frame.
        if (timer->getSprite()) frame = timer->getSprite()->getSpriteFrame();
    }
    return frame ? frame->getPictureName() : std::string();
}
