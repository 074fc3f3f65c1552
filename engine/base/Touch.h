#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger (or the mouse) from press to release. Locations are design points.
class Touch : public Ref {
  public:
    Touch() = default;
    void setTouchInfo(int id, const Vec2& location);
    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    // In frame pixels from the top left.
    Vec2 getLocationInView() const;

  private:
    int _id = 0;
    bool _started = false;
    Vec2 _location, _previous, _start;
};

}  // namespace engine
