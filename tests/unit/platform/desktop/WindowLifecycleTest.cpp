// A minimised window sends the game to the background; restoring it brings it back.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "platform/desktop/WindowLifecycle.h"

namespace {

void sendWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// No event is polled in this test. SDL runs event watches inside SDL_PushEvent, so the director's
// state can be checked right after each push.
TEST(WindowLifecycleTest, MinimisingPausesAndRestoringResumes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    auto* director = engine::Director::getInstance();
    // The director is shared, so an earlier pause must not decide the first check.
    director->resume();
    watchWindowLifecycle();

    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(director->isPaused());
    // Other window events must leave the pause as it is.
    sendWindowEvent(SDL_WINDOWEVENT_MOVED);
    EXPECT_TRUE(director->isPaused());
    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(director->isPaused());

    unwatchWindowLifecycle();
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(director->isPaused());
    // The pushed events are still queued and would reach the next reader.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
