/*
 * Sets up nodes the size of the director's window and, for the coloured kind, fills the area with
 * one flat quad. The coloured create overloads narrow down to the one taking colour and size,
 * which splits the colour into node colour and opacity; draw reads both back with the ancestors'
 * share applied.
 */
#include "engine/base/Layer.h"

#include "engine/base/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

Layer* Layer::create() {
    return makeAutoreleased(new Layer(), [](Layer*) { return true; });
}

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, Size(width, height));
    layer->autorelease();
    return layer;
}

void LayerColor::initWithColor(const Color4B& color, const Size& size) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Replaces the window size that the Layer constructor has already set.
    setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    Color3B c = getDisplayedColor();
    Color4B color(c, getDisplayedOpacity());
    // Also the case after create() without arguments, until the opacity is raised.
    if (color.a == 0) return;
    const Size& s = getContentSize();
    Vertex v[4] = {{transform.apply(Vec2(0, 0)), {}, color},
                   {transform.apply(Vec2(s.width, 0)), {}, color},
                   {transform.apply(Vec2(s.width, s.height)), {}, color},
                   {transform.apply(Vec2(0, s.height)), {}, color}};
    renderer.drawQuad(nullptr, v);
}

}  // namespace engine
