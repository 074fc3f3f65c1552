#pragma once

#include <string>

#include "table/overlays/TableOverlay.h"

namespace engine {
class Label;
}

// Overlay 20: what kind of table this is and its limits, closed with its OK button "back".
class TableInfoOverlay : public TableOverlay {
  public:
    enum Row { kBootValue, kMaximumBlinds, kChaalLimit, kPotLimit, kRows };

    static TableInfoOverlay* create(const ButtonCallback& onClose);

    void setTableType(const std::string& text);
    void setValue(Row row, const std::string& text);
    engine::Label* tableType() const { return _type; }
    engine::Label* value(Row row) const { return _values[row]; }
    engine::MenuItemSprite* okButton() const { return _ok; }

  private:
    explicit TableInfoOverlay(const ButtonCallback& onClose);
    engine::Label* _type = nullptr;
    engine::Label* _values[kRows] = {};
    engine::MenuItemSprite* _ok = nullptr;
};
