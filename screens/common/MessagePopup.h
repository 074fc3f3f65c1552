#pragma once

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "engine/render/Label.h"
#include "screens/common/Buttons.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// The entry screens' popup: the panel "instructionPanel.png" in the middle, the title
// "zarnovi" near its top, a message and a row of buttons. It lives scaled to 0 and grows to
// full size when opened; the owner's dim layer is shown behind it meanwhile.
class MessagePopup : public engine::Layer {
  public:
    // The message box is 520 x 170 in "ARJULIAN.ttf"; `messageAt` is relative to the panel.
    static MessagePopup* create(const std::string& message, float fontSize,
                                engine::TextHAlignment alignment, const engine::Vec2& messageAt);

    // A button of a sheet frame, named `name`, at a place relative to the panel.
    engine::MenuItemSprite* addButton(const std::string& name, const std::string& frameName,
                                      const engine::Vec2& at, const ButtonCallback& callback);

    void open(engine::Node* dim);
    void close(engine::Node* dim);

    engine::Label* message() const { return _message; }
    const engine::Size& panelSize() const { return _panelSize; }

  protected:
    MessagePopup(const std::string& message, float fontSize, engine::TextHAlignment alignment,
                 const engine::Vec2& messageAt);

  private:
    engine::Sprite* _panel = nullptr;
    engine::Label* _message = nullptr;
    engine::Menu* _menu = nullptr;
    engine::Size _panelSize;
};

// The server's refusal of a sign-up: "update your version." (replaced by the server's text)
// with "ok" (update now) and "cancle" (later), or with only "ban" (acknowledge) for a ban or a
// denied country.
class UpdatePopup : public MessagePopup {
  public:
    static UpdatePopup* create(const ButtonCallback& onOption);
    // Shows the message with the buttons of an update (`banned` false) or of a ban.
    void showRefusal(const std::string& text, bool banned);

    engine::MenuItemSprite* updateNowButton = nullptr;    // "ok"
    engine::MenuItemSprite* updateLaterButton = nullptr;  // "cancle"
    engine::MenuItemSprite* banButton = nullptr;          // "ban"

  protected:
    explicit UpdatePopup(const ButtonCallback& onOption);
};
