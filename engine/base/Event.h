/*
 * Carries one input occurrence to the listeners: a touch, a key change, a piece of typed text or a
 * mouse action. The base class holds the type tag that tells a receiver which subclass to cast to,
 * plus two pieces of state that change during dispatch, the stop flag and the current target. The
 * subclasses add their payload, most of it fixed in the constructor. Touches and scroll amounts
 * are filled in afterwards, so they must be set before the event is dispatched.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Node;
class Touch;

class Event {
  public:
    // EventDispatcher::dispatchEvent switches on this value and then does an unchecked
    // static_cast, so a subclass must hand the base constructor the value that matches it.
    enum class Type { TOUCH, KEYBOARD, TEXT_INPUT, MOUSE };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;
    Type getType() const { return _type; }
    // No listener after the current one receives this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called (nullptr for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

  private:
    Type _type;
    // Nothing sets this back to false; once stopped, an event object stays stopped.
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
  public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode code) { _code = code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    std::vector<Touch*>& touches() { return _touches; }

  private:
    EventCode _code = EventCode::BEGAN;
    // Plain pointers: the event neither retains nor releases its touches, so whoever builds it
    // must keep them alive for the whole dispatch.
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
  public:
    // KEY_BACK is the device's back button; on the desktop the Escape key is the back key.
    enum class KeyCode {
        KEY_NONE,
        KEY_BACK,
        KEY_ESCAPE,
        KEY_BACKSPACE,
        KEY_TAB,
        KEY_ENTER,
        // An alias with the same value as KEY_ENTER, so a switch cannot have a case for both, and
        // KEY_SPACE is still the next value after KEY_ENTER.
        KEY_RETURN = KEY_ENTER,
        KEY_SPACE,
        KEY_DELETE,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_HOME,
        KEY_END,
        KEY_PG_UP,
        KEY_PG_DOWN,
        KEY_SHIFT,
        KEY_CTRL,
        KEY_ALT,
        KEY_MENU,
        KEY_0,
        KEY_1,
        KEY_2,
        KEY_3,
        KEY_4,
        KEY_5,
        KEY_6,
        KEY_7,
        KEY_8,
        KEY_9,
        KEY_A,
        KEY_B,
        KEY_C,
        KEY_D,
        KEY_E,
        KEY_F,
        KEY_G,
        KEY_H,
        KEY_I,
        KEY_J,
        KEY_K,
        KEY_L,
        KEY_M,
        KEY_N,
        KEY_O,
        KEY_P,
        KEY_Q,
        KEY_R,
        KEY_S,
        KEY_T,
        KEY_U,
        KEY_V,
        KEY_W,
        KEY_X,
        KEY_Y,
        KEY_Z,
        KEY_F1,
        KEY_F2,
        KEY_F3,
        KEY_F4,
        KEY_F5,
        KEY_F6,
        KEY_F7,
        KEY_F8,
        KEY_F9,
        KEY_F10,
        KEY_F11,
        KEY_F12,
    };

    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

  private:
    KeyCode _code;
    bool _pressed;
};

// Text typed into whatever edits text: a UTF-8 piece, or an erase or return.
class EventTextInput : public Event {
  public:
    enum class Kind { TEXT, BACKSPACE, RETURN };

    EventTextInput(Kind kind, std::string text)
        : Event(Type::TEXT_INPUT), _kind(kind), _text(std::move(text)) {}
    Kind getKind() const { return _kind; }
    const std::string& getText() const { return _text; }

  private:
    Kind _kind;
    std::string _text;
};

class EventMouse : public Event {
  public:
    enum class MouseEventType { MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };

    EventMouse(MouseEventType type, const Vec2& location)
        : Event(Type::MOUSE), _mouseType(type), _location(location) {}
    MouseEventType getMouseEventType() const { return _mouseType; }
    // Design points.
    Vec2 getLocation() const { return _location; }
    // Wheel steps: positive y scrolls the content up (the wheel turned away from the user).
    void setScrollData(float x, float y) {
        _scrollX = x;
        _scrollY = y;
    }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }

  private:
    MouseEventType _mouseType;
    Vec2 _location;
    // Stay zero for buttons and moves unless setScrollData is called.
    float _scrollX = 0, _scrollY = 0;
};

}  // namespace engine
