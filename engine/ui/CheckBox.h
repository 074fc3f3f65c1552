#pragma once

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/ui/detail/TouchRouting.h"

namespace engine {

class EventListenerTouchOneByOne;
class Sprite;

// A box picture with a check mark over it when selected. A tap (press and release on the
// box, not taken over by a scroll view) flips the state and reports it; setSelected does not
// report. Pictures are sprite frame names or files; the pressed and disabled box pictures
// and the disabled mark are optional.
class CheckBox : public Node {
  public:
    enum class EventType { SELECTED, UNSELECTED };
    using Listener = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create(const std::string& box, const std::string& mark);
    static CheckBox* create(const std::string& box, const std::string& boxPressed,
                            const std::string& mark, const std::string& boxDisabled,
                            const std::string& markDisabled);
    ~CheckBox() override;

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void addEventListener(const Listener& listener) { _listener = listener; }
    void setSwallowTouches(bool swallow);

    void onEnter() override;
    void onExit() override;

  private:
    CheckBox() = default;
    bool init(const std::string& box, const std::string& boxPressed, const std::string& mark,
              const std::string& boxDisabled, const std::string& markDisabled);
    Sprite* addPicture(const std::string& name);
    void showState();
    void cancelPress();

    Sprite* _box = nullptr;
    Sprite* _boxPressed = nullptr;
    Sprite* _boxDisabled = nullptr;
    Sprite* _mark = nullptr;
    Sprite* _markDisabled = nullptr;
    bool _selected = false;
    bool _enabled = true;
    bool _pressed = false;
    int _touchId = -1;
    TapTracker _tap;
    Listener _listener;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace engine
