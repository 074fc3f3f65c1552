/*
 * Moves a layer between its parked height and a given one, replacing any running slide.
 */
#include "table/overlays/ParkedLayer.h"

#include "engine/base/ActionInterval.h"

void ParkedLayer::park() {
    stopAllActions();
    setPositionY(kParkedY);
}

void ParkedLayer::slideTo(float y) {
    stopAllActions();
    runAction(engine::MoveTo::create(0.5f, engine::Vec2(getPositionX(), y)));
}
