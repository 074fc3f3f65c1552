/*
 * Carries out script steps by sending touches, text and keys to the engine's event dispatcher, the
 * way real input arrives, and by writing pictures and dumps of the running scene. A tap by name
 * searches the node tree for what is visible, enabled and has a size, picks a match counted from
 * the front and touches its centre. Steps that write files share one folder and log whether they
 * succeeded.
 */
#include "platform/desktop/DirectorScriptTarget.h"

#include <fstream>
#include <vector>

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/services/Log.h"
#include "engine/ui/EditBox.h"
#include "platform/desktop/NodeQueries.h"
#include "platform/desktop/RuntimeStats.h"
#include "platform/desktop/SceneDump.h"

namespace {

// The began and ended events of a tap must carry the same id to count as one touch.
constexpr int kScriptTouchId = 7;

// Counts the bytes that do not continue a UTF-8 character (those not of the form 10xxxxxx): "né"
// has three bytes and gives 2.
size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// Visits in drawing order (children behind first, then the node, then those in front), so the
// matches come back to front.
void visit(engine::Node* node, const std::string& name, std::vector<engine::Node*>& found) {
    // Returning here skips the whole subtree, so a child of a hidden or disabled node is never
    // found. A node with no enabled state counts as enabled.
    if (!node->isVisible() || !enabledState(node).value_or(true)) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // The split at z-order 0 relies on the children being sorted by local z-order; the second loop
    // goes on from where this one stopped.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], name, found);
    if (node->getName() == name && hasSizeOnScreen(node)) found.push_back(node);
    for (; i < children.size(); ++i)
        visit(children[i], name, found);
}

engine::Scene* running() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::EventDispatcher* input() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

engine::Node* DirectorScriptTarget::findTappable(engine::Node* root, const std::string& name,
                                                 int index) {
    std::vector<engine::Node*> found;
    if (root) visit(root, name, found);
    // Also turns away 0 and negative indexes, which would reach past the end of the list below.
    if (index < 1 || static_cast<size_t>(index) > found.size()) return nullptr;
    // The last match is the front one: of three, index 1 takes found[2] and index 3 takes
    // found[0].
    return found[found.size() - static_cast<size_t>(index)];
}

bool DirectorScriptTarget::canTap(const std::string& name, int index) {
    return findTappable(running(), name, index) != nullptr;
}

bool DirectorScriptTarget::tapNamed(const std::string& name, int index) {
    engine::Node* node = findTappable(running(), name, index);
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted, so the scale and rotation of
    // its parents are counted in.
    const engine::Vec2 centre =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::log("script: tap %s:%d at (%.0f, %.0f)", name.c_str(), index, centre.x, centre.y);
    // The touch is sent to a point, not to the node, so true means only that the tap was sent:
    // something lying over the centre may take it.
    tapAt(centre.x, centre.y);
    return true;
}

void DirectorScriptTarget::tapAt(float x, float y) {
    // Both events go out in one call, with no frame between them.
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
    // One backspace for each character, not each byte. The count is taken once, before the first
    // backspace shortens the text.
    for (size_t i = codePoints(box->getText()); i > 0; --i)
        input()->textInput(engine::EventTextInput::Kind::BACKSPACE);
    if (!text.empty()) input()->textInput(engine::EventTextInput::Kind::TEXT, text);
}

void DirectorScriptTarget::pressBack() {
    input()->keyPressed(engine::EventKeyboard::KeyCode::KEY_BACK);
    input()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
}

std::string DirectorScriptTarget::pathFor(const std::string& name, const char* extension) const {
    const bool endsWithSlash = !shotsDir.empty() && shotsDir.back() == '/';
    return shotsDir + (endsWithSlash ? "" : "/") + name + extension;
}

void DirectorScriptTarget::screenshot(const std::string& name) {
    const std::string path = pathFor(name, ".png");
    if (engine::Director::getInstance()->saveFrame(path))
        engine::log("script: shot %s", path.c_str());
    else
        engine::log("script: cannot write %s", path.c_str());
}

void DirectorScriptTarget::dump(const std::string& name) {
    const std::string path = pathFor(name, ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << dumpScene(running());
    // Flushing before the test brings out write errors that buffering would hide; a file that did
    // not open fails here too.
    if (out.flush())
        engine::log("script: dump %s", path.c_str());
    else
        engine::log("script: cannot write %s", path.c_str());
}

int DirectorScriptTarget::currentScreen() {
    return GameController::getInstance()->currentScene;
}

void DirectorScriptTarget::logStats() {
    // Passed as an argument, so a percent sign in the line is not read as a format.
    engine::log("%s", runtimeStatsLine(running()).c_str());
}
