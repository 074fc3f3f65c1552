// The player's own account on the lobby: user information, chips everywhere they show,
// level up, the own photo, the daily bonus's counting tick and the best hand row.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/PhotoButton.h"
#include "lobby/PlayerName.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "table/Card.h"

namespace {

// Many labels are nullptr until their overlay is built, and user information may be shown before
// that; such a label is simply left out.
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

// Receives the answers for the player and for friends alike, told apart by the user id. An error
// changes nothing on the screen. For the player, the new chips are stored first and then shown
// wherever chips appear.
void MenuMain::onGetUserInfo(int error, SEngineIO::userData data) {
    GameController* gc = GameController::getInstance();
    if (error != 0) return;
    if (data.userId != gc->getStringForKey(SettingsKey::kUserId, "")) {
        onFriendUserInfo(data);
        return;
    }
    const std::string name = shortPlayerName(data.userName);
    setText(nameLabel, name);
    setText(profileNameLabel, name);

    SEngineIO::getInstance()->setMyChips(data.chips);
    const std::string chips = getChipsFormat(false, data.chips);
    showChipsEverywhere(chips);
    engine::log("lobby: showing %s with %s chips at level %s", name.c_str(), chips.c_str(),
                levelLabel ? levelLabel->getString().c_str() : "?");

    state.displayedChips = data.chips;
    const int bonus = gc->getIntegerForKey(SettingsKey::kCurrentDayChips, 0);
    // The bonus label starts from the chips without today's bonus: 5000 chips with a bonus of 500
    // are shown as 4500, and updateGame writes later values.
    setText(bonusChipsLabel, "CHIPS: ₹" + getChipsFormat(true, data.chips - bonus));

    // front() is undefined on an empty list, so emptiness is tested first. This step only
    // brightens and enables the controls; it does not dim them again when the chips fall.
    if (!gc->tableBuyIns.empty() && data.chips > gc->tableBuyIns.front()) {
        for (engine::Node* control : tournamentDimmedControls)
            control->setOpacity(255);
        if (tournamentJoinButton) tournamentJoinButton->setEnabled(true);
    }
}

void MenuMain::showChipsEverywhere(const std::string& formatted) {
    setText(profileChipsLabel, " ₹ " + formatted);
    setText(chipsLabel, "₹ " + formatted);
    setText(privateTableChipsLabel, "YOU HAVE ₹" + formatted + " CHIPS.");
    setText(tournamentChipsLabel, "YOU HAVE ₹" + formatted);
}

// One tick of the bonus label's count towards the player's chips. Once the shown amount has
// reached them, further ticks just write the final amount again.
void MenuMain::updateGame(float) {
    const int own = SEngineIO::getInstance()->getMyChips();
    if (state.displayedChips < own) {
        // The sum is formed in 64 bits so that a large step cannot overflow, then capped at the
        // player's chips: 900 shown with a step of 200 and 1000 owned gives 1100, so 1000 is
        // stored.
        const long long next = static_cast<long long>(state.displayedChips) + state.chipsCountStep;
        state.displayedChips = next < own ? static_cast<int>(next) : own;
        setText(bonusChipsLabel, "CHIPS: ₹" + getChipsFormat(true, state.displayedChips));
    } else {
        setText(bonusChipsLabel, "CHIPS: ₹" + getChipsFormat(true, own));
    }
}

// The reply carries no level that is read here: the stored level goes up by one, starting from 0
// if none is stored, and "clp" replaces the stored percentage. Each successful call therefore
// counts as one level.
void MenuMain::onLevelUp(int error, SEngineIO::Document& document) {
    if (error != 0 || !document.IsObject() || !document.HasMember("data")) return;
    const auto& data = document["data"];
    // RapidJSON's operator[] asserts on a missing member, so HasMember has to come before each
    // access.
    if (!data.IsObject() || !data.HasMember("clp") || !data["clp"].IsNumber()) return;
    GameController* gc = GameController::getInstance();
    gc->setIntegerForKey(SettingsKey::kMyLevel, gc->getIntegerForKey(SettingsKey::kMyLevel, 0) + 1);
    gc->setFloatForKey(SettingsKey::kMyPercentage, data["clp"].GetFloat());
}

// A failed download matters only for a guest's own photo, which is asked for again; another user's
// photo is ignored here whether it arrived or not. Success puts the photo on the header, the
// profile and the personal-data screen, and ends the loading.
void MenuMain::onPhotoDownload(int error, std::string userId, engine::Texture2D* texture) {
    const bool own =
        userId == GameController::getInstance()->getStringForKey(SettingsKey::kUserId, "");
    if (error != 0 || texture == nullptr) {
        if (own && state.connectKind == "Guest") retryOwnPhoto();
        return;
    }
    if (!own) return;
    // Both timers are cancelled by name once the photo is here, so neither another request nor the
    // giving up follows. The names must match those used when scheduling.
    unschedule("giveUpWaitingForPhoto");
    unschedule("retryOwnPhoto");
    showPhotoOn(profileButton, texture);
    showPhotoOn(profilePhotoButton, texture);
    if (downloadPhoto) {
        downloadPhoto->setTexture(texture);
        // The new photo may differ in size from the one before, so the sprite's rectangle is set
        // to the whole texture.
        downloadPhoto->setTextureRect(engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
    }
    // Redrawn in a frame of its own, after any other picture still waiting.
    downloadPicturePending = true;
    engine::log("lobby: own photo shown");
    hideLoadingLayer();
}

void MenuMain::onUpdateUserInfoEvent(int, std::string) {}

// Needs the profile panel and its chips label, because the row is placed relative to them; without
// either it does nothing. The nodes are added and no earlier ones removed, so a second call would
// lay another row over the first.
void MenuMain::createHighCard() {
    if (!profileLayer || !profileLayer->panel() || !profileChipsLabel) return;
    engine::Node* panel = profileLayer->panel();
    const engine::Size size = panel->getContentSize();
    GameController* gc = GameController::getInstance();

    engine::Label* label = engine::Label::createWithTTF("best hand: ", "ARJULIAN.ttf", 35);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(profileChipsLabel->getPositionX() - 80, size.height / 2 - 20);
    panel->addChild(label);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("line3.png");
    line->setScale(1.15f);
    line->setPosition(label->getPositionX() + 190, label->getPositionY() - 50);
    panel->addChild(line);

    const float leans[3] = {-5, 0, 5};
    for (int n = 1; n <= 3; ++n) {
        std::string suit;
        int value = 0;
        gc->getSubStringValue(gc->getStringForKey(SettingsKey::kHighCards[n - 1], ""), "-", suit,
                              value);
        Card* card = Card::create(11, 'K', 0);
        // With no stored suit a blank is passed, since suit[0] of an empty string would be the NUL
        // character.
        card->changeCard(value, suit.empty() ? ' ' : suit[0]);
        // A card is a window-sized layer: it shrinks towards its own foot only with its
        // anchor there.
        card->setAnchorPoint(engine::Vec2(0, 0));
        // The cards overlap like a fan: each stands 40 further right, and the middle one is
        // upright and 5 higher. On a panel 600 wide they stand at x 470, 510 and 550.
        card->setPosition(static_cast<int>(170 + size.width / 2) + 40.0f * (n - 1),
                          size.height / 2 - 80 + (n == 2 ? 5 : 0));
        card->setScale(0.5f);
        card->setRotation(leans[n - 1]);
        panel->addChild(card, 2);
    }
}
