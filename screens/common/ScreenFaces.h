#pragma once

#include <vector>

#include "engine/render/FontWarmer.h"

// The fonts and sizes that screens build their labels in, for the screens before them to warm
// (engine::FontWarmer) while they have time to spare. Keep each list in step with its screens:
// a face missing here is only loaded late, never wrong.
namespace screenFaces {

// The login-mode screen and the guest profile.
const std::vector<engine::FontFace>& entry();
// The lobby's construction.
const std::vector<engine::FontFace>& lobby();

}  // namespace screenFaces
