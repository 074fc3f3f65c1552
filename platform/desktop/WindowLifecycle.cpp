#include "platform/desktop/WindowLifecycle.h"

#include <SDL.h>

#include "app/AppEntry.h"

namespace {
// SDL calls this as each event is queued, on the thread that pumps events (the main one).
int onEvent(void*, SDL_Event* event) {
    if (event->type == SDL_APP_DIDENTERBACKGROUND) AppEntry::enterBackground();
    if (event->type == SDL_APP_WILLENTERFOREGROUND) AppEntry::enterForeground();
    if (event->type != SDL_WINDOWEVENT) return 1;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            AppEntry::enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            AppEntry::enterForeground();
            break;
        default:
            break;
    }
    return 1;
}
}  // namespace

void watchWindowLifecycle() {
    SDL_AddEventWatch(&onEvent, nullptr);
}

void unwatchWindowLifecycle() {
    SDL_DelEventWatch(&onEvent, nullptr);
}
