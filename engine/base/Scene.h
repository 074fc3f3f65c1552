#pragma once

#include "engine/base/Node.h"

namespace engine {

// The root of a tree the director runs. Its content size is the director's visible size.
class Scene : public Node {
  public:
    static Scene* create();

  protected:
    Scene();
};

}  // namespace engine
