#pragma once

#include "engine/base/Director.h"

// The library's entry points, called by the host once each: start-up, going to the background
// and coming back, and the drawing-surface request made before the surface exists.
namespace AppEntry {

// Plug-in listeners, the view (a window titled "Zarnovi" when the host gave none), the design
// resolution 1280 × 720 with the policy of the frame, content scale 1, 60 frames per second,
// and the splash screen. Returns true.
bool start();
void enterBackground();
void enterForeground();

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};
SurfaceAttributes surfaceAttributes();

// Wider than 1.77 keeps the full design height (fixed height), otherwise the full width.
engine::ResolutionPolicy designPolicyForFrame(float width, float height);

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;

}  // namespace AppEntry
