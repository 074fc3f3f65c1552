#pragma once

#include <string>

#include "table/overlays/TableOverlay.h"

namespace engine {
class Label;
}

// Overlay 24: the level just reached and its bonus, acknowledged with OK ("ok_button").
class LevelUpOverlay : public TableOverlay {
  public:
    static LevelUpOverlay* create(const ButtonCallback& onOk);

    engine::Label* level() const { return _level; }
    engine::Label* bonus() const { return _bonus; }

  private:
    explicit LevelUpOverlay(const ButtonCallback& onOk);
    engine::Label* _level = nullptr;
    engine::Label* _bonus = nullptr;
};
