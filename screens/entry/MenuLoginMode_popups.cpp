// The login-mode screen's three popups: the guest confirmation, the server's update, ban or
// country refusal, and the error after a lost connection.

#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Layer.h"
#include "engine/services/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/Buttons.h"
#include "screens/common/MessagePopup.h"
#include "screens/entry/MenuLoginMode.h"

namespace {
// The same height as the dim layer, so the popups stay above it by being added later; the
// constructor's order matters here.
constexpr int kPopupZ = 10;
}  // namespace

// Built once, closed, and reused by showInstruction. The buttons are placed relative to the panel,
// 100 units either side of its middle and 90 below.
void MenuLoginMode::createInstructionLayer() {
    instructionPopup = MessagePopup::create(
        "you will enter the application as guest and\nwill not be able to play with your "
        "friends.\nto play this game with your friends you will have to login using facebook.",
        23, engine::TextHAlignment::LEFT, engine::Vec2::ZERO);
    const engine::Size p = instructionPopup->panelSize();
    instructionPopup->message()->setPosition(p.width / 2, p.height / 2);
    auto onOption = [this](engine::Ref* sender) { instructionOption(sender); };
    // The names "ok" and "cancle" are what instructionOption compares with, so a change of
    // spelling has to be made in both places.
    instructionPopup->addButton("ok", "ok_button.png", {p.width / 2 + 100, p.height / 2 - 90},
                                onOption);
    instructionPopup->addButton("cancle", "cancle_button.png",
                                {p.width / 2 - 100, p.height / 2 - 90}, onOption);
    addChild(instructionPopup, kPopupZ);
}

void MenuLoginMode::showInstruction() {
    // The error popup uses the same dim layer, so the two must not be open together.
    if (isInstructionShown || isErrorPopupShown) return;
    isInstructionShown = true;
    instructionPopup->open(dimLayer);
}

// Does not test the flag itself; both callers do so before they get here.
void MenuLoginMode::hideInstruction() {
    isInstructionShown = false;
    instructionPopup->close(dimLayer);
}

void MenuLoginMode::createUpdateLayer() {
    updatePopup = UpdatePopup::create([this](engine::Ref* sender) { updatePopupOption(sender); });
    // Shortcuts to buttons that belong to the popup, so they are valid just as long as the popup
    // is.
    updateNowButton = updatePopup->updateNowButton;
    updateLaterButton = updatePopup->updateLaterButton;
    banButton = updatePopup->banButton;
    addChild(updatePopup, kPopupZ);
}

void MenuLoginMode::openUpdateLayer(std::string message, int isBan, bool isCountryDeny) {
    engine::log("login mode: update popup (ban %d, country denied %d)", isBan,
                isCountryDeny ? 1 : 0);
    // The loading layer lies at 50 and the popups at 10, so it would cover the message if it
    // stayed.
    hideLoadingLayer();
    // The Facebook path gave the slots to the controller; the popup's buttons end in a
    // disconnection that must rebuild this screen, so the screen listens again.
    takeNetworkSlots();
    isUpdatePopupShown = true;
    updatePopup->open(dimLayer);
    // A denied country outranks the ban value: isBan 0 with isCountryDeny true still gives the
    // lone "ban" button. isBan 0 alone gives "ok" and "cancle", and a value such as 2 changes the
    // text without choosing a set of buttons.
    if (isBan == 1 || isCountryDeny) {
        updatePopup->showRefusal(message, true);
    } else if (isBan == 0) {
        updatePopup->showRefusal(message, false);
    } else {
        updatePopup->message()->setString(message);
    }
}

void MenuLoginMode::updatePopupOption(engine::Ref* sender) {
    if (!isUpdatePopupShown) return;
    GameController* gc = GameController::getInstance();
    const std::string name = senderName(sender);
    if (name == "ok") {
        gc->playSFX("sfx_btn_press.mp3");
        SEngineIO::getInstance()->disConnectUser();
        // This answer closes the popup at once, while the branch below keeps the flag set, which
        // holds the login buttons blocked until the rebuild.
        isUpdatePopupShown = false;
        updatePopup->close(dimLayer);
        gc->getExtras()->openAppStore();
    } else if (name == "cancle" || name == "ban") {
        // The popup stays until the disconnection rebuilds the screen.
        gc->playSFX("sfx_btn_press.mp3");
        SEngineIO::getInstance()->disConnectUser();
    }
}

// The popup is made on every build but opens just when the controller reports a lost connection.
void MenuLoginMode::createErrorMsgLayer() {
    errorPopup = MessagePopup::create("there is issue with server connection, please try again.",
                                      30, engine::TextHAlignment::CENTER, engine::Vec2::ZERO);
    const engine::Size p = errorPopup->panelSize();
    errorPopup->message()->setPosition(p.width / 2, p.height / 2 - 20);
    // errorOption ignores its sender, so this name does not decide anything there.
    errorPopup->addButton("ok", "retryBtn.png", {p.width / 2, p.height / 2 - 90},
                          [this](engine::Ref* sender) { errorOption(sender); });
    addChild(errorPopup, kPopupZ);

    GameController* gc = GameController::getInstance();
    if (gc->showConnectionError) {
        // The flag lives in the controller to outlast the change of screen. It is cleared as it is
        // used, so the next build starts without the popup.
        gc->showConnectionError = false;
        isErrorPopupShown = true;
        errorPopup->open(dimLayer);
    }
}
