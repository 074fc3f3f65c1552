#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

// A region of a texture. `rect` is in texture pixels from the top left and has the size of
// the unrotated picture; a rotated frame is stored turned 90 degrees clockwise, so it covers
// rect.size.height by rect.size.width pixels of the texture. `originalSize` is the picture
// before trimming and `offset` moves the trimmed part from the centre (y up).
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    // The name the frame cache first held it under; empty for a frame made in code.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // What tools call the picture: the frame's name, else its texture's file name, else empty.
    std::string getPictureName() const;

  private:
    SpriteFrame() = default;
    std::string _name;
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
