#pragma once

#include <initializer_list>

#include "engine/base/Layer.h"
#include "engine/ui/detail/TouchRouting.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;

// Holds menu items and turns touches into their callbacks. A touch that starts on a visible,
// enabled item is claimed and swallowed: nothing behind the menu hears it. The item shows its
// pressed picture while held and fires on a tap: a release inside it by a touch that never
// travelled beyond kTapSlop. A hidden or disabled menu, or one inside a disabled scroll view,
// claims nothing. Inside a scroll view a drag scrolls the view instead.
//
// Like a layer it covers the visible size with its lower-left corner at its position; items
// are placed in its coordinates.
class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    // Trailing nullptr allowed: Menu::create(okItem, cancelItem, nullptr).
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithItems({first, static_cast<MenuItem*>(rest)...});
    }

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Menus swallow the touches they claim; a non-swallowing menu lets listeners behind it
    // hear them too.
    void setSwallowTouches(bool swallow);

    // Simple layouts around the menu's origin.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void onEnter() override;
    void onExit() override;
    ~Menu() override;

  private:
    Menu() = default;
    bool init();
    MenuItem* itemAt(const Vec2& world) const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);
    void releasePress();

    bool _enabled = true;
    EventListenerTouchOneByOne* _listener = nullptr;
    RefPtr<MenuItem> _pressed;
    int _touchId = -1;
    TapTracker _tap;
};

}  // namespace engine
