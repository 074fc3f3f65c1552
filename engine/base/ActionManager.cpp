/*
 * Keeps a list of retained actions and steps them by index, so the list may gain or lose entries
 * while a step is running. Removal only empties the slot and sets a flag. The vector is squeezed
 * later, at once when no update is running and otherwise at the end of update(), so lookups have
 * to skip slots whose action is null.
 */
#include "engine/base/ActionManager.h"

#include <algorithm>

#include "engine/base/Action.h"
#include "engine/base/Macros.h"
#include "engine/base/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action && target, "addAction needs an action and a target");
    for (const Entry& e : _entries)
        ENGINE_ASSERT(e.action != action,
                      "this action is running already; create a new one for each runAction");
    // The list owns this reference until removeAt() gives it back.
    action->retain();
    _entries.push_back({action, target, paused});
    action->startWithTarget(target);
}

// Slot i must hold a live action. It is emptied before stop() runs, so a removal made from inside
// stop() cannot find the action again and release it twice.
void ActionManager::removeAt(size_t i) {
    Action* action = _entries[i].action;
    _entries[i].action = nullptr;
    _needsCompact = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action == action) {
            removeAt(i);
            break;
        }
    // While update() is walking the vector its indices must not shift, so squeezing is left to the
    // end of that loop.
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target) removeAt(i);
    if (!_updating) compact();
}

// Ends the earliest started match only: with two actions tagged 7 on the target, the second keeps
// running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target &&
            _entries[i].action->getTag() == tag) {
            removeAt(i);
            break;
        }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target &&
            _entries[i].action->getTag() == tag)
            removeAt(i);
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action) removeAt(i);
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : _entries)
        if (e.action && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : _entries)
        if (e.action && e.target == target) ++n;
    return n;
}

// Marks the entries present now; an action added later follows the paused argument of addAction().
void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : _entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : _entries)
        if (e.target == target) e.paused = false;
}

void ActionManager::compact() {
    if (!_needsCompact) return;
    // remove_if keeps the order of the survivors, so actions are still stepped in the order they
    // started.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const Entry& e) { return e.action == nullptr; }),
                   _entries.end());
    _needsCompact = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Actions started during this loop take their first step next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Action* action = _entries[i].action;
        if (!action || _entries[i].paused) continue;
        Node* target = _entries[i].target;
        // Both stay alive through the step even if the action removes its own node.
        action->retain();
        target->retain();
        action->step(dt);
        // The step may have removed this action already, which leaves the slot null. The slot is
        // read again by index because an action added during the step can move the vector's
        // storage.
        if (_entries[i].action == action && action->isDone()) removeAt(i);
        target->release();
        action->release();
    }
    _updating = false;
    compact();
}

}  // namespace engine
