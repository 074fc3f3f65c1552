#pragma once

#include <string>
#include "engine/base/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteFrame;

// A picture drawn at any size in nine parts: the corners keep their size, the edges stretch
// along one axis and the middle along both (chat bubbles, input fields). The cap insets are
// the stretched middle band as a rectangle in picture pixels from its top left; without them
// the middle third stretches. The content size is the drawn size (the picture's own size
// until set); when it is smaller than the corners, they shrink in proportion.
class Scale9Sprite : public Node {
  public:
    static Scale9Sprite* create();
    // A sprite frame of a loaded sheet by that name, otherwise a picture file.
    static Scale9Sprite* create(const std::string& picture);
    static Scale9Sprite* create(const std::string& picture, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Scale9Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The picture's own size.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  private:
    Scale9Sprite();

    SpriteFrame* _frame = nullptr;
    Rect _capInsets;
};

}  // namespace engine
