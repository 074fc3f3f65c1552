#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

// A node of the scene graph. Children are retained by their parent and kept sorted by local
// z-order, then by order of arrival. Local coordinates have their origin at the lower left of
// the content box; the anchor point (a fraction of the content size) is what `position`
// places in the parent and what rotation and scale turn around.
//
// Actions and schedules of a node run only while it is in the running scene; they pause when
// it leaves and are dropped by `cleanup` (removal with cleanup, the default) or destruction.
//
// Opacity and colour cascade to children only where the parent enables it
// (`setCascadeOpacityEnabled`, `setCascadeColorEnabled`); layers and plain nodes start off.
class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;
    // Nodes constructed and not yet destroyed, in this process.
    static size_t liveCount();

    // --- Tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return _parent; }
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    // Direct children only; the first match in z-order.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    // The scene this node belongs to, or nullptr.
    Scene* getScene() const;

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // --- Geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Position as a fraction of the parent's content size (applied now, not kept).
    void setNormalizedPosition(const Vec2& fraction);
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the lower-left corner instead of the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    // Negative scales flip.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (use getScaleX/getScaleY when they differ).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Clockwise, in degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // --- Colour ---
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    // Own opacity combined with every cascading ancestor's.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // --- Transforms ---
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content box in the parent's coordinates (axis-aligned bounds once rotated).
    Rect getBoundingBox() const;

    // --- Life in the running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops the actions and schedules of this node and all its children.
    virtual void cleanup();

    // --- Actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Schedules (see Scheduler for the timing rules) ---
    using Callback = std::function<void(float)>;
    void schedule(Callback callback, const std::string& key);
    void schedule(Callback callback, float interval, const std::string& key);
    // Runs `repeat + 1` times (Scheduler::REPEAT_FOREVER for no end), first after `delay`.
    void schedule(Callback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(Callback callback, float delay, const std::string& key);
    // Every frame like schedule(callback, key), but from the frame after this one: a screen
    // built in a frame (from a tap, or from a reply the scheduler has just handed over, whose
    // new schedules still run in that frame) leaves that frame to its build.
    void scheduleFromNextFrame(Callback callback, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls the virtual `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Pauses or resumes this node's actions, schedules and event listeners.
    virtual void pause();
    virtual void resume();

    EventDispatcher* getEventDispatcher() const;

    // --- Drawing ---
    // Draws the children behind (negative z), the node itself, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Visits into the render texture between its begin() and end(), from this node's place in
    // the world; does nothing otherwise.
    void visit();
    // Override to draw; `transform` maps local coordinates to the world (design space).
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

  protected:
    Node();
    // Called when the content box or the transform changed.
    virtual void onTransformChanged() {}
    void sortChildrenIfNeeded() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenDirty = false;
    int _localZOrder = 0;
    unsigned _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    bool _running = false;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
};

}  // namespace engine
