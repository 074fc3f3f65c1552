/*
 * Passes a node's actions and schedules on to the director's shared action manager and scheduler,
 * with the node as the target. The shorter schedule overloads end in the one taking interval,
 * repeat and delay, which hands the callback to the scheduler. Pausing and resuming switch
 * schedules, actions and event listeners together.
 */
#include "engine/base/Action.h"
#include "engine/base/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Macros.h"
#include "engine/base/Node.h"
#include "engine/base/Scheduler.h"

namespace engine {

namespace {
ActionManager* actions() {
    return Director::getInstance()->getActionManager();
}
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
// Lives among the node's other schedule keys: a second scheduleUpdate replaces the first, and a
// callback scheduled under this key would replace the update.
const char* const kUpdateKey = "__update";
}  // namespace

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT(action != nullptr, "runAction needs an action; check the create() call");
    actions()->addAction(action, this, !_running);
    return action;
}

void Node::stopAction(Action* action) {
    actions()->removeAction(action);
}
void Node::stopAllActions() {
    actions()->removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actions()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions()->getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(Callback callback, const std::string& key) {
    schedule(std::move(callback), 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(Callback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(Callback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // Outside the running scene the entry is added paused, and its time does not count down until
    // the node is resumed.
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(Callback callback, float delay, const std::string& key) {
    // Repeat 0 means a single run. With a delay of 2 it runs in the frame that reaches 2 s and
    // receives that frame's dt, not the 2 s.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::scheduleFromNextFrame(Callback callback, const std::string& key) {
    // The scheduler may still reach the new entry in the current frame, so the frame number is
    // remembered and the callback is held back while it is unchanged.
    const unsigned thisFrame = Director::getInstance()->getTotalFrames();
    schedule(
        [thisFrame, callback = std::move(callback)](float dt) {
            if (Director::getInstance()->getTotalFrames() != thisFrame) callback(dt);
        },
        key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    // Targets are stored as non-const pointers; the lookup just compares the address.
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    // The lambda holds a plain pointer without a reference, so the entry must be dropped before
    // the node is destroyed.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::update(float) {}

void Node::pause() {
    // The scheduler also remembers the target as paused, so callbacks scheduled after this start
    // paused too.
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

}  // namespace engine
