/*
 * Builds a scene as large as the visible area at construction, with its lower-left corner placed
 * by the position while scale and rotation centre on its middle.
 */
#include "engine/base/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
}

Scene* Scene::create() {
    return makeAutoreleased(new Scene(), [](Scene*) { return true; });
}

}  // namespace engine
