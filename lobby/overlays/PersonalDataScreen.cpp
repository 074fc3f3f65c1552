/*
 * Lays out the player's data as labelled lines in two columns on a board panel and can hand out a
 * picture of the whole screen. The constructor fills the lines from the given data, except for the
 * e-mail, which begins as a dash. Opening and closing only switch the visibility, so the panel has
 * to be at full size from the start.
 */
#include "lobby/overlays/PersonalDataScreen.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/BandedPicture.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
constexpr float kFactSize = 30;
constexpr float kLineGap = 50;

// Adds one line of text anchored at its left middle, so the lines of a column share a left edge
// and a text changed later grows to the right.
engine::Label* fact(engine::Node* panel, const std::string& text, float x, float y) {
    engine::Label* label = addText(panel, text, kFactSize, engine::Vec2(x, y));
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    return label;
}
}  // namespace

PersonalDataScreen* PersonalDataScreen::create(const PersonalData& data,
                                               const ButtonCallback& onClose,
                                               const ButtonCallback& onShare) {
    auto* screen = new PersonalDataScreen(data, onClose, onShare);
    screen->autorelease();
    return screen;
}

PersonalDataScreen::PersonalDataScreen(const PersonalData& data, const ButtonCallback& onClose,
                                       const ButtonCallback& onShare)
    : LobbyOverlay(false) {
    engine::Sprite* panel = addBoardPanel(this, 0);
    // A panel starts at scale 0 and waits for the base class's animation. Since open() skips that
    // animation here, the panel would stay invisible without this line.
    panel->setScale(1);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;
    engine::Label* title = addText(panel, "personal data", 40, engine::Vec2(w / 2, h + 30));
    title->enableBold();

    photo = engine::Sprite::create("profile1.png");
    photo->setPosition(w / 2 - 250, h / 2 + 140);
    panel->addChild(photo);

    const float left = photo->getPositionX() - 50, right = w / 2 + 80;
    // The first line is 80 below the photo's middle, and each further one is 50 lower. Measured
    // from the panel's middle, the four lines are at 60, 10, -40 and -90.
    const float nameY = photo->getPositionY() - 80;
    nameLabel = fact(panel, "name: " + data.name, left, nameY);
    emailLabel = fact(panel, "email: -", left, nameY - kLineGap);
    facebookIdLabel = fact(panel, "facebook id: " + data.facebookId, left, nameY - 2 * kLineGap);
    countryLabel = fact(panel, "country code: " + data.countryCode, right, nameY);
    accountLabel = fact(panel, "account: " + data.account, right, nameY - kLineGap);
    osLabel = fact(panel, "os: " + data.os, right, nameY - 2 * kLineGap);
    // The push id stands alone on the fourth line, so a long one can run on into the space of the
    // right column.
    pushIdLabel = fact(panel, "push id: " + data.pushId, left, nameY - 3 * kLineGap);

    engine::Menu* menu = addPanelMenu(panel);
    closeButton = addCloseButton(menu, panel, onClose);
    shareButton = addMenuButton(menu, "share.png", "dShare", engine::Vec2(w / 2, 80), onShare);
}

void PersonalDataScreen::showName(const std::string& name) {
    // The label holds prefix and value as one string, so the prefix has to be written again with
    // each new name.
    nameLabel->setString("name: " + name);
}

std::unique_ptr<engine::BandedPicture> PersonalDataScreen::pictureInBands(int bands) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The first function hides the two buttons and the second brings them back. Both use this
    // screen's members through `this`, so they must not run once the screen is gone. The second
    // makes the buttons visible whatever their state was before.
    return std::make_unique<engine::BandedPicture>(
        std::vector<engine::Node*>{this}, static_cast<int>(visible.width),
        static_cast<int>(visible.height), bands, engine::Color4B(0, 0, 0, 255),
        [this] {
            closeButton->setVisible(false);
            shareButton->setVisible(false);
        },
        [this] {
            closeButton->setVisible(true);
            shareButton->setVisible(true);
        });
}
