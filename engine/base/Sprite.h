#pragma once

#include <string>

#include "engine/base/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A textured quad. Its content size is the frame's original (untrimmed) size. A missing
// picture or frame logs one line and leaves an empty sprite of size zero that draws nothing.
class Sprite : public Node {
  public:
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    // The whole texture becomes the frame.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& fileName);
    Texture2D* getTexture() const;
    // A region of the current texture, in pixels from its top left.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  protected:
    Sprite();

  private:
    SpriteFrame* _frame = nullptr;
    bool _flippedX = false, _flippedY = false;
};

}  // namespace engine
