#pragma once

#include "platform/desktop/RunnerOptions.h"

// The desktop game: settings, data folder and log, the desktop host and plug-ins, a window or
// the headless surface, then frames in real time until the window closes, the game ends or
// --exit-after passes. Returns the process exit code.
int runGame(const RunnerOptions& options);
