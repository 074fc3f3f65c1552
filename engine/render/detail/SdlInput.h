#pragma once

#include <SDL.h>

#include "engine/base/Event.h"

namespace engine {
namespace sdlinput {

// Turns one SDL event into the director's input: the left mouse button is touch 0, the wheel
// scrolls, Escape is the back key, typed text goes to text input (with backspace and return).
// `pixelsPerWindowX/Y` convert window coordinates to frame pixels.
void translate(const SDL_Event& event, float pixelsPerWindowX, float pixelsPerWindowY);

// The engine's key for an SDL key, KEY_NONE when it has none.
EventKeyboard::KeyCode keyCodeFor(SDL_Keycode key);

}  // namespace sdlinput
}  // namespace engine
