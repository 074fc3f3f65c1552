#pragma once

#include <string>

#include "engine/base/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

// Draws nodes off screen:
//     auto* rt = RenderTexture::create(w, h);
//     rt->beginWithClear(0, 0, 0, 0);
//     scene->visit();            // or rt->draw(node)
//     rt->end();                 // rasterised here
//     Image* img = rt->newImage();
// The render texture's own coordinates run from (0, 0) at its lower left; visited nodes draw
// at their world positions. Its sprite shows the result when the render texture is in a tree;
// the sprite and its texture are made when first asked for or drawn, since most render
// textures are only read back and a full-screen texture costs a copy of every pixel.
// Without a render backend (no director surface yet) end() logs one line and leaves it clear.
class RenderTexture : public Node {
  public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Adds `node` with its world transform to the drawing in progress.
    void draw(Node* node);
    using Node::draw;
    void end();

    // The last result, rows from the top; the caller owns the reference (release it).
    Image* newImage() const;
    // The same without a copy, valid until the next drawing or the render texture's end.
    const Image& picture() const;
    // PNG in the writable directory (a relative name), RGBA or RGB.
    bool saveToFile(const std::string& fileName, bool isRGBA = true) const;
    // The same written later by PictureFiles, off the main thread; false when nothing was
    // queued (no picture yet).
    bool saveToFileInBackground(const std::string& fileName, bool isRGBA = true) const;
    Sprite* getSprite();
    Texture2D* getTexture();

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    using Node::visit;

    // The render texture between begin() and end(), or nullptr.
    static RenderTexture* active();
    Renderer& drawList() { return _drawList; }

  private:
    RenderTexture() = default;
    bool init(int width, int height);
    void makeSprite();

    int _width = 0, _height = 0;
    Color4B _clear = Color4B(0, 0, 0, 0);
    Renderer _drawList;
    Image* _image = nullptr;
    Texture2D* _texture = nullptr;
    Sprite* _sprite = nullptr;
};

}  // namespace engine
