#pragma once

#include <string>

#include "screens/common/Buttons.h"
#include "table/overlays/ParkedLayer.h"

namespace engine {
class Label;
}

// Overlay 15: another player asks the local one for a side show, off screen until then;
// "sideShowPanel.png" with the request text, accept ("checkbox1") and decline
// ("deny").
class SideShowRequestOverlay : public ParkedLayer {
  public:
    static SideShowRequestOverlay* create(const ButtonCallback& onAccept,
                                          const ButtonCallback& onDecline);

    void setText(const std::string& text);
    engine::Label* text() const { return _text; }

  private:
    SideShowRequestOverlay(const ButtonCallback& onAccept, const ButtonCallback& onDecline);
    engine::Label* _text = nullptr;
};
