#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/EventListener.h"
#include "engine/base/Ref.h"
#include "engine/base/Touch.h"

namespace engine {

class Node;

// Delivers input to listeners. Order: fixed priorities below zero (lowest first), then
// listeners of nodes front-most first (the reverse of drawing order), then fixed priorities
// above zero. A listener of a node hears nothing while the node is outside the running scene,
// paused, or hidden (itself or an ancestor). Listeners may add and remove listeners, and
// destroy nodes, while they are called.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    ~EventDispatcher();

    // The dispatcher retains the listener until it is removed or the node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (that is the scene graph's place).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Listeners registered and not yet removed.
    size_t listenerCount() const { return _listeners.size(); }

    void dispatchEvent(Event* event);

    // Input entry points (the window bridge and the test harness). Locations are design
    // points; `id` tells fingers apart. The touch functions return true when a listener
    // claimed (began) or held (moved, ended) the touch.
    bool touchBegan(int id, const Vec2& location);
    bool touchMoved(int id, const Vec2& location);
    bool touchEnded(int id, const Vec2& location);
    bool touchCancelled(int id, const Vec2& location);
    void keyPressed(EventKeyboard::KeyCode code);
    void keyReleased(EventKeyboard::KeyCode code);
    void textInput(EventTextInput::Kind kind, const std::string& text = "");
    void mouseScroll(const Vec2& location, float scrollX, float scrollY);
    void mouseMoved(const Vec2& location);

  private:
    void add(EventListener* listener);
    void collectListeners(EventListener::Type type);
    void collectNode(Node* node, EventListener::Type type);
    bool dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location);

    std::vector<EventListener*> _listeners;  // retained, in order of registration
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::vector<EventListener*> _ordered;  // reused for each dispatch
    std::unordered_map<int, RefPtr<Touch>> _touches;
    bool _enabled = true;
};

}  // namespace engine
