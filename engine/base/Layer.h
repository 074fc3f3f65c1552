#pragma once

#include "engine/base/Node.h"

namespace engine {

// A full-screen grouping node: content size of the director's visible size, anchor at the
// lower left, position ignoring the anchor.
class Layer : public Node {
  public:
    static Layer* create();

  protected:
    Layer();
};

// A layer filled with one colour; the colour's alpha becomes the node's opacity.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  protected:
    LayerColor() = default;
    void initWithColor(const Color4B& color, const Size& size);
};

}  // namespace engine
