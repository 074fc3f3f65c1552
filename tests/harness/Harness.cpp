/*
 * Drives the engine without a window: it resets the shared director, installs a headless backend
 * and a log collector, then moves frames on by explicit steps. Input helpers send events straight
 * to the director's dispatcher, while find and isShown read the running scene's tree. Since the
 * director and the log are global, two harnesses must not be alive at once. Nothing moves between
 * calls unless a test steps, which keeps results repeatable.
 */
#include "tests/harness/Harness.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/base/EventDispatcher.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace harness {

using engine::Director;
using engine::Node;

namespace {

// Guards g_log, since a line may be logged from a thread other than the test's.
std::mutex g_logMutex;
std::vector<std::string> g_log;

void keepLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.push_back(line);
}

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Walks depth first, parents before their children, and does not test the starting node itself.
// With firstOnly, the check at the top of the loop stops the siblings after a match found deeper
// down, and the one after push_back stops the descent below a match.
void collect(Node* node, const std::string& name, std::vector<Node*>& out, bool firstOnly) {
    for (Node* child : node->getChildren()) {
        if (firstOnly && !out.empty()) return;
        if (child->getName() == name) out.push_back(child);
        if (firstOnly && !out.empty()) return;
        collect(child, name, out, firstOnly);
    }
}

}  // namespace

Harness::Harness() {
    start(Options());
}
Harness::Harness(const Options& options) {
    start(options);
}

// The reset comes first so that nothing from an earlier test survives into the new setup, and the
// log is cleared once the collector is in place, so each test starts with no lines.
void Harness::start(const Options& options) {
    Director* director = Director::getInstance();
    director->reset();
    engine::setLogSink(keepLine);
    clearLog();
    static int counter = 0;
    // The process id keeps parallel test processes apart and the counter keeps harnesses within
    // one process apart, so no two share a writable folder.
    std::string data =
        outputDir() + "data-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "/";
    engine::FileUtils::getInstance().createDirectories(data);
    engine::FileUtils::getInstance().setWritablePath(data);
    director->setRenderBackend(
        engine::createHeadlessBackend(int(options.frame.width), int(options.frame.height)));
    // Without a backend there is nothing to supply a frame size, so it is set by hand; the design
    // resolution below is fitted to it.
    if (!director->getRenderBackend())
        director->setFrameSize(options.frame.width, options.frame.height);
    director->setDesignResolutionSize(options.design.width, options.design.height, options.policy);
    // Captures and pixel reads draw the frame they look at.
    director->setDrawsEachStep(false);
}

Harness::~Harness() {
    // Reset runs while the collector is still installed, so lines logged during teardown do not go
    // to the default output.
    Director::getInstance()->reset();
    engine::setLogSink(nullptr);
}

std::string Harness::outputDir() {
    return std::string(ZARNOVI_TEST_OUTPUT_DIR) + "/";
}

void Harness::run(engine::Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    step();
}

// Rounds to whole frames: 2.4 steps' worth of time runs 2 frames. A positive time too short for
// half a step still runs one, so a call never silently does nothing; zero or negative time runs
// none.
void Harness::advance(double seconds) {
    long frames = std::lround(seconds / kStep);
    if (seconds > 0 && frames == 0) frames = 1;
    for (long i = 0; i < frames; ++i)
        step();
}

// The timeout is wall-clock time, because it waits for work on other threads. The condition is
// checked before the deadline, so one that already holds returns true without a step, even with a
// zero timeout.
bool Harness::stepUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeoutSeconds));
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Sleeps up to 5 ms for a post to arrive, which spares the processor a busy loop while
        // still stepping regularly.
        engine::MainThreadQueue::instance().waitForPosts(std::chrono::milliseconds(5));
        step();
    }
    return true;
}

engine::Scene* Harness::scene() const {
    return Director::getInstance()->getRunningScene();
}

// Each piece of the path may lie at any depth below the previous match. "menu/play" takes the
// first "menu" and looks for "play" under it alone; it does not go back to try a second "menu".
// Empty pieces are skipped, so "menu//play" means the same.
Node* Harness::find(const std::string& path) const {
    Node* node = scene();
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::vector<Node*> found;
        if (!name.empty()) {
            collect(node, name, found, true);
            node = found.empty() ? nullptr : found.front();
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // An empty path never leaves the scene, and that counts as not found.
    return node == scene() ? nullptr : node;
}

std::vector<Node*> Harness::findAll(const std::string& name) const {
    std::vector<Node*> found;
    if (scene()) collect(scene(), name, found, false);
    return found;
}

// A visible node under a hidden parent is not shown, hence the walk up to the root. Opacity,
// position and overlap are not considered.
bool Harness::isShown(const Node* node) {
    if (!node || !node->isRunning()) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->getScene() == Director::getInstance()->getRunningScene();
}

// Touches the middle of the node's content. True means that something claimed the touch, which may
// be another node lying on top.
bool Harness::tap(const Node* node) {
    if (!node) {
        engine::log("harness: tap on a missing node");
        return false;
    }
    const engine::Size& size = node->getContentSize();
    return tapAt(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

bool Harness::tap(const std::string& path) {
    Node* node = find(path);
    if (!node) engine::log("harness: no node \"%s\" to tap", path.c_str());
    return node && tap(node);
}

// The end is sent even when nobody claimed the start, so touch 0 is free for the next gesture.
bool Harness::tapAt(const engine::Vec2& p) {
    bool claimed = dispatcher()->touchBegan(0, p);
    dispatcher()->touchEnded(0, p);
    return claimed;
}

// Moves in equal parts with a frame before each: from x 0 to 100 in 4 steps gives moves at 25, 50,
// 75 and 100, so the touch ends where it last moved. A count below 1 is raised to 1, which also
// avoids dividing by zero.
bool Harness::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    bool claimed = dispatcher()->touchBegan(0, from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        step();
        dispatcher()->touchMoved(0, from + (to - from) * (float(i) / steps));
    }
    dispatcher()->touchEnded(0, to);
    return claimed;
}

void Harness::pressKey(engine::EventKeyboard::KeyCode code) {
    dispatcher()->keyPressed(code);
    dispatcher()->keyReleased(code);
}

void Harness::typeText(const std::string& utf8) {
    dispatcher()->textInput(engine::EventTextInput::Kind::TEXT, utf8);
}

// Sends both the text event and the key press, so a text field and a key listener each get the
// form they listen for.
void Harness::pressBackspace() {
    dispatcher()->textInput(engine::EventTextInput::Kind::BACKSPACE);
    pressKey(engine::EventKeyboard::KeyCode::KEY_BACKSPACE);
}

void Harness::pressReturn() {
    dispatcher()->textInput(engine::EventTextInput::Kind::RETURN);
    pressKey(engine::EventKeyboard::KeyCode::KEY_ENTER);
}

void Harness::scroll(const engine::Vec2& at, float stepsY, float stepsX) {
    dispatcher()->mouseScroll(at, stepsX, stepsY);
}

void Harness::scroll(const Node* over, float stepsY) {
    if (!over) return;
    const engine::Size& size = over->getContentSize();
    scroll(over->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), stepsY);
}

bool Harness::captureImage(engine::Image& out) const {
    return Director::getInstance()->captureFrame(out);
}

// An absolute path is used as it is and a relative one goes under the screenshots folder. An empty
// result means that the capture or the save failed.
std::string Harness::capture(const std::string& path) const {
    std::string full = path;
    if (full.empty() || full[0] != '/') full = outputDir() + "screenshots/" + path;
    size_t slash = full.find_last_of('/');
    engine::FileUtils::getInstance().createDirectories(full.substr(0, slash));
    engine::Image image;
    if (!captureImage(image) || !image.saveToFile(full, false)) return "";
    return full;
}

engine::Color4B Harness::pixelAt(const engine::Vec2& designPoint) const {
    engine::Image image;
    // A failed capture gives transparent black, which a test cannot tell from a pixel of that
    // colour.
    if (!captureImage(image)) return engine::Color4B(0, 0, 0, 0);
    engine::Vec2 p = Director::getInstance()->convertToUI(designPoint);
    // Floor, not a plain cast: -0.5 becomes -1, outside the image, where a cast would give pixel
    // 0.
    return image.getPixel(int(std::floor(p.x)), int(std::floor(p.y)));
}

const std::vector<std::string>& Harness::logLines() const {
    return g_log;
}

// Looks within single lines, so a piece that spans two logged lines is not found.
bool Harness::logContains(const std::string& piece) const {
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (const std::string& line : g_log)
        if (line.find(piece) != std::string::npos) return true;
    return false;
}

void Harness::clearLog() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.clear();
}

}  // namespace harness
