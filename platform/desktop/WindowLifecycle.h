#pragma once

// The desktop's background and foreground: a minimised (or hidden) window pauses the game as
// an activity going to the background does, and restoring it resumes the game.
void watchWindowLifecycle();
void unwatchWindowLifecycle();
