/*
 * Tells the player the outcome of a table stay, with the sign of one number choosing everything:
 * wording, button places and whether rating is offered. Zero counts as a win throughout.
 */
#include "lobby/overlays/TableResultPopup.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/ChipsFormat.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
constexpr float kButtonY = 100;
}  // namespace

std::string TableResultPopup::messageFor(int result) {
    // The text of the signed value without its sign: the size of the smallest int fits no int.
    std::string amount = chipsFormat(false, result);
    // Relies on chipsFormat putting the minus sign first, since exactly one character is dropped:
    // "-250" becomes "250".
    if (result < 0) amount.erase(0, 1);
    if (result < 0)
        return "BETTER LUCK NEXT TIME. YOU HAVE LOST  ₹" + amount + " IN YOUR LAST SESSION.";
    return "CONGRATS! YOU HAVE WON ₹ " + amount + " IN YOUR LAST SESSION.";
}

TableResultPopup* TableResultPopup::create(int result, const ButtonCallback& onOk,
                                           const ButtonCallback& onRate) {
    auto* popup = new TableResultPopup(result, onOk, onRate);
    popup->autorelease();
    return popup;
}

TableResultPopup::TableResultPopup(int result, const ButtonCallback& onOk,
                                   const ButtonCallback& onRate)
    : LobbyOverlay(true) {
    engine::Sprite* panel = addBoardPanel(this);
    const engine::Size size = panel->getContentSize();

    okButton = frameButton("ok_button.png", onOk);
    okButton->setName("ok_button");
    rateButton = frameButton("rateBtn.png", onRate);
    rateButton->setName("rateBtn");
    // Uses the same test as messageFor, so text and buttons agree; change both together. After a
    // loss "ok" stands 200 right of the centre, otherwise the pair stands 100 to either side of
    // it.
    if (result < 0) {
        showButton(rateButton, false);
        okButton->setPosition(size.width / 2 + 200, kButtonY);
    } else {
        okButton->setPosition(size.width / 2 + 100, kButtonY);
        rateButton->setPosition(size.width / 2 - 100, kButtonY);
    }
    engine::Menu* menu = addPanelMenu(panel);
    menu->addChild(okButton);
    // Added even after a loss, so the menu owns the button and the public pointer stays usable
    // while it is hidden.
    menu->addChild(rateButton);

    message = engine::Label::createWithSystemFont(
        messageFor(result), "arial", 30, engine::Size(620, 200), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    message->setName("message");
    message->setPosition(size.width / 2, size.height / 2 + 60);
    panel->addChild(message);
}

// Sets the end state directly instead of running an action. Resetting x brings the popup back from
// where closing parked it; without that a reopened popup would be visible but off the screen.
void TableResultPopup::open() {
    setPositionX(0);
    setVisible(true);
    panel()->setScale(1);
}
