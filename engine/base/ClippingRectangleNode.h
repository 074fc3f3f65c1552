#pragma once

#include "engine/base/Node.h"

namespace engine {

// Shows its children only inside a rectangle of its own coordinates. Clips nest: a child
// clip shows the overlap of both. The clip is the screen-aligned bounds of the rectangle
// once transformed, so it stays rectangular under rotation.
class ClippingRectangleNode : public Node {
  public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { _region = region; }
    const Rect& getClippingRegion() const { return _region; }
    void setClippingEnabled(bool enabled) { _enabled = enabled; }
    bool isClippingEnabled() const { return _enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

  protected:
    ClippingRectangleNode() = default;

  private:
    Rect _region;
    bool _enabled = true;
};

}  // namespace engine
