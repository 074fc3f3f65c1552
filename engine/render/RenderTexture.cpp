/*
 * Records nodes into a draw list between begin() and end(), then has the current backend rasterise
 * the list into a picture in memory. g_active marks the one recording in progress, which draw(),
 * end() and visit() check. Reading back and saving need only the picture; the sprite and texture
 * are built from it on first use, and later drawings refresh the texture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Macros.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/PictureFiles.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
RenderTexture* g_active = nullptr;
}

RenderTexture* RenderTexture::active() {
    return g_active;
}

RenderTexture* RenderTexture::create(int width, int height) {
    return makeAutoreleased(new RenderTexture(),
                            [&](RenderTexture* rt) { return rt->init(width, height); });
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        log("render texture: unusable size %dx%d", width, height);
        return false;
    }
    _width = width;
    _height = height;
    _image = new Image();  // filled by the first drawing, or made clear when asked for first
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void RenderTexture::makeSprite() {
    if (_sprite) return;
    _texture = new Texture2D();
    // picture() fills an image still empty with clear pixels, so the texture has its full size
    // even before the first drawing.
    _texture->initWithImage(&picture());
    _sprite = Sprite::createWithTexture(_texture);
    // This reference is separate from the child list's, so _sprite stays valid if the sprite is
    // removed from the tree; the destructor releases it.
    _sprite->retain();
    _sprite->setPosition(Vec2(_width / 2.f, _height / 2.f));
    addChild(_sprite);
}

Sprite* RenderTexture::getSprite() {
    makeSprite();
    return _sprite;
}

Texture2D* RenderTexture::getTexture() {
    makeSprite();
    return _texture;
}

RenderTexture::~RenderTexture() {
    // Destroyed in the middle of a recording, it must not leave active() returning a dead object.
    if (g_active == this) g_active = nullptr;
    if (_sprite) _sprite->release();
    if (_texture) _texture->release();
    if (_image) _image->release();
}

void RenderTexture::begin() {
    beginWithClear(0, 0, 0, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    ENGINE_ASSERT(g_active == nullptr, "a render texture is drawing already; end() it first");
    _clear = Color4B(Color4F(r, g, b, a));
    _drawList.reset();
    g_active = this;
}

void RenderTexture::draw(Node* node) {
    if (g_active == this && node) node->visit();
}

void RenderTexture::end() {
    ENGINE_ASSERT(g_active == this, "end() without begin() on this render texture");
    // Cleared before the early returns below, so a drawing that fails still ends the recording and
    // another can begin.
    g_active = nullptr;
    RenderBackend* backend = RenderBackend::current();
    if (!backend) {
        log("render texture: no render backend to draw with");
        return;
    }
    if (!backend->renderToImage(_drawList, _width, _height, _clear, *_image)) return;
    // With no texture yet there is nothing to refresh: makeSprite() will read the picture when it
    // runs.
    if (_texture) _texture->updateWithImage(_image);
}

const Image& RenderTexture::picture() const {
    if (_image->isEmpty()) _image->initWithColor(_width, _height, Color4B(0, 0, 0, 0));
    return *_image;
}

Image* RenderTexture::newImage() const {
    auto* copy = new Image();
    const Image& result = picture();
    copy->initWithRawData(result.getData(), result.getWidth(), result.getHeight());
    return copy;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) const {
    return picture().saveToFile(fileName, isRGBA);
}

bool RenderTexture::saveToFileInBackground(const std::string& fileName, bool isRGBA) const {
    return PictureFiles::instance().saveInBackground(picture(), fileName, isRGBA);
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (g_active == this) return;  // never draws into itself
    // Made before the base class walks the children, so a new sprite already shows in this pass.
    makeSprite();
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
