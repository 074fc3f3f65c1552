#pragma once

#include <string>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// Frames shown one after the other, each for `delayPerUnit` seconds, `loops` times over.
class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0, unsigned loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the sprite frame cache; an unknown name is skipped (logged).
    void addSpriteFrameWithFileName(const std::string& frameName);
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    // Puts the sprite's first frame back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDuration() const;

  private:
    Animation() = default;
    std::vector<SpriteFrame*> _frames;  // retained
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

// Plays an animation on a Sprite.
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation; }

  private:
    explicit Animate(Animation* animation);
    Animation* _animation;
    SpriteFrame* _originalFrame = nullptr;  // retained while running
    int _shown = -1;
};

}  // namespace engine
