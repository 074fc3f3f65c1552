#include "platform/desktop/DirectorScriptTarget.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/services/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"

namespace {

constexpr int kScriptTouchId = 7;

// Widgets that can be switched off; other nodes are always enabled.
bool isEnabled(const engine::Node* node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->isEnabled();
    if (auto* menu = dynamic_cast<const engine::Menu*>(node)) return menu->isEnabled();
    if (auto* box = dynamic_cast<const engine::CheckBox*>(node)) return box->isEnabled();
    if (auto* slider = dynamic_cast<const engine::Slider*>(node)) return slider->isEnabled();
    if (auto* edit = dynamic_cast<const engine::EditBox*>(node)) return edit->isEnabled();
    return true;
}

size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

bool hasSizeOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, 0));
    const engine::Vec2 c = node->convertToWorldSpace(engine::Vec2(0, size.height));
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross != 0;
}

// Visits in drawing order (children behind first, then the node, then those in front), so the
// last match is the front-most.
void visit(engine::Node* node, const std::string& name, engine::Node*& found) {
    if (!node->isVisible() || !isEnabled(node)) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], name, found);
    if (node->getName() == name && hasSizeOnScreen(node)) found = node;
    for (; i < children.size(); ++i)
        visit(children[i], name, found);
}

engine::EventDispatcher* input() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

engine::Node* DirectorScriptTarget::findTappable(engine::Node* root, const std::string& name) {
    engine::Node* found = nullptr;
    if (root) visit(root, name, found);
    return found;
}

bool DirectorScriptTarget::tapNamed(const std::string& name) {
    engine::Node* node = findTappable(engine::Director::getInstance()->getRunningScene(), name);
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::log("script: tap %s at (%.0f, %.0f)", name.c_str(), centre.x, centre.y);
    tapAt(centre.x, centre.y);
    return true;
}

void DirectorScriptTarget::tapAt(float x, float y) {
    input()->touchBegan(kScriptTouchId, engine::Vec2(x, y));
    input()->touchEnded(kScriptTouchId, engine::Vec2(x, y));
}

// Erases and types as the keyboard would, so the box's own limits and letter case apply.
void DirectorScriptTarget::typeText(const std::string& text) {
    engine::EditBox* box = engine::EditBox::getEditing();
    if (!box) {
        engine::log("script: no edit box is focused to type \"%s\" into", text.c_str());
        return;
    }
    for (size_t i = codePoints(box->getText()); i > 0; --i)
        input()->textInput(engine::EventTextInput::Kind::BACKSPACE);
    if (!text.empty()) input()->textInput(engine::EventTextInput::Kind::TEXT, text);
}

void DirectorScriptTarget::pressBack() {
    input()->keyPressed(engine::EventKeyboard::KeyCode::KEY_BACK);
    input()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
}

void DirectorScriptTarget::screenshot(const std::string& name) {
    const bool endsWithSlash = !shotsDir.empty() && shotsDir.back() == '/';
    const std::string path = shotsDir + (endsWithSlash ? "" : "/") + name + ".png";
    if (engine::Director::getInstance()->saveFrame(path))
        engine::log("script: shot %s", path.c_str());
    else
        engine::log("script: cannot write %s", path.c_str());
}
