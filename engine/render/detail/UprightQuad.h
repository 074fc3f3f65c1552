#pragma once

#include <SDL.h>

namespace engine {

// A quad that is an upright rectangle on the target (mirroring allowed, no turn or shear),
// showing an upright rectangle of whole texels in one colour, is exactly a rectangle copy
// (or, untextured, a fill): exact on every SDL renderer and the fastest way there.
struct UprightQuad {
    SDL_Rect source;   // texels; unused when untextured
    SDL_FRect target;  // pixels, y down
    SDL_RendererFlip flip;
    SDL_Color color;
};

enum class QuadShape {
    Upright,    // `out` is filled in
    Invisible,  // covers no pixel: skip it
    Other,      // draw it as triangles
};

// `corners` in target pixels in order around the quad (the first three and the first, third and
// fourth make its two triangles). `textureWidth`/`Height` 0: untextured. `snapToPixels` rounds
// the edges to whole pixels, as the triangles drawn beside it are rounded.
QuadShape classifyQuad(const SDL_Vertex corners[4], int textureWidth, int textureHeight,
                       bool snapToPixels, UprightQuad& out);

}  // namespace engine
