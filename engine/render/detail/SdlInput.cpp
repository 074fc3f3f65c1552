/*
 * Turns SDL events into the engine's touch, mouse, key and text events. translate takes one event
 * at a time, scales window positions to frame pixels, lets the director convert them to design
 * coordinates and calls the dispatcher; keys pass through keyCodeFor. The button state and the
 * last mouse position are static and last between calls, so events must come in their original
 * order.
 */
#include "engine/render/detail/SdlInput.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"

namespace engine {
namespace sdlinput {

using Key = EventKeyboard::KeyCode;

// Letters, digits and F1 to F12 are mapped by their distance from the first of the range: SDLK_c
// is two past SDLK_a and gives KEY_A + 2. This needs the engine's codes in each range to be
// consecutive and in the same order. Left and right modifiers share one code, and a key without a
// match gives KEY_NONE.
Key keyCodeFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Key(int(Key::KEY_A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return Key(int(Key::KEY_0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key(int(Key::KEY_F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::KEY_BACK;
        case SDLK_BACKSPACE:
            return Key::KEY_BACKSPACE;
        case SDLK_TAB:
            return Key::KEY_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::KEY_ENTER;
        case SDLK_SPACE:
            return Key::KEY_SPACE;
        case SDLK_DELETE:
            return Key::KEY_DELETE;
        case SDLK_LEFT:
            return Key::KEY_LEFT_ARROW;
        case SDLK_RIGHT:
            return Key::KEY_RIGHT_ARROW;
        case SDLK_UP:
            return Key::KEY_UP_ARROW;
        case SDLK_DOWN:
            return Key::KEY_DOWN_ARROW;
        case SDLK_HOME:
            return Key::KEY_HOME;
        case SDLK_END:
            return Key::KEY_END;
        case SDLK_PAGEUP:
            return Key::KEY_PG_UP;
        case SDLK_PAGEDOWN:
            return Key::KEY_PG_DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::KEY_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::KEY_CTRL;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::KEY_ALT;
        case SDLK_MENU:
            return Key::KEY_MENU;
        default:
            return Key::KEY_NONE;
    }
}

void translate(const SDL_Event& event, float sx, float sy) {
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    // With sx = 2, a click at x = 100 is pixel 200 before the director converts it.
    auto toDesign = [&](int x, int y) { return director->convertToGL(Vec2(x * sx, y * sy)); };
    static bool buttonDown = false;
    static int mouseX = 0, mouseY = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can make mouse events out of finger touches and marks them with
            // SDL_TOUCH_MOUSEID; those start no touch here.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                buttonDown = true;
                dispatcher->touchBegan(0, toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press accepted above sets buttonDown, so a touch is never ended without
            // having begun.
            if (event.button.button == SDL_BUTTON_LEFT && buttonDown) {
                buttonDown = false;
                dispatcher->touchEnded(0, toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Kept even with no button down, because the wheel case below uses the last position.
            mouseX = event.motion.x;
            mouseY = event.motion.y;
            if (buttonDown) dispatcher->touchMoved(0, toDesign(mouseX, mouseY));
            dispatcher->mouseMoved(toDesign(mouseX, mouseY));
            break;
        case SDL_MOUSEWHEEL: {
            float dy = float(event.wheel.y), dx = float(event.wheel.x);
            // A flipped direction means SDL reports the values with opposite sign; negating them
            // gives one convention for both settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            dispatcher->mouseScroll(toDesign(mouseX, mouseY), dx, dy);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key code = keyCodeFor(event.key.keysym.sym);
            bool down = event.type == SDL_KEYDOWN;
            // Handled before the repeat check, so holding Backspace or Enter goes on editing text
            // while keyPressed is sent for the first press only.
            if (down && code == Key::KEY_BACKSPACE)
                dispatcher->textInput(EventTextInput::Kind::BACKSPACE);
            if (down && code == Key::KEY_ENTER) dispatcher->textInput(EventTextInput::Kind::RETURN);
            // Unmapped keys send no key event; what they type still arrives as SDL_TEXTINPUT.
            if (code == Key::KEY_NONE || (down && event.key.repeat)) break;
            if (down)
                dispatcher->keyPressed(code);
            else
                dispatcher->keyReleased(code);
            break;
        }
        case SDL_TEXTINPUT:
            dispatcher->textInput(EventTextInput::Kind::TEXT, event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace sdlinput
}  // namespace engine
