/*
 * Remembers the backend constructed last, until that same backend is destroyed, for current() to
 * hand out.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {
RenderBackend* g_current = nullptr;
}

RenderBackend::RenderBackend() {
    g_current = this;
}

RenderBackend::~RenderBackend() {
    if (g_current == this) g_current = nullptr;
}

RenderBackend* RenderBackend::current() {
    return g_current;
}

}  // namespace engine
