#pragma once

#include <cstdlib>

#include "engine/services/Log.h"

// Programmer misuse (a null child, a negative duration): stop at once with a line that says
// what to fix. Expected failures never come through here.
#define ENGINE_ASSERT(cond, message)                                                     \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            ::engine::log("engine: %s (%s:%d): %s", #cond, __FILE__, __LINE__, message); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)
