/*
 * Lays out the tournament set-up and then only displays what it is told: it computes no amounts
 * and does not judge what the player can afford. Slider and button events go out through the
 * callbacks, and the results come back through showAmounts, setAffordable or showNoBuyIns. The
 * constructor attaches the view to its container and hands over the panel, so the container must
 * exist first.
 */
#include "lobby/overlays/TournamentView.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"
#include "lobby/overlays/LobbyOverlay.h"

namespace {
// Opacity values out of 255; dimmed controls remain readable.
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kFull = 255;
constexpr float kLineGap = 50;

// Placing the menu at its parent's origin lets the items be positioned in the parent's own
// coordinates.
engine::Menu* menuAtOrigin(engine::Node* parent) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    parent->addChild(menu);
    return menu;
}
}  // namespace

TournamentView* TournamentView::create(LobbyOverlay* container, const Callbacks& callbacks) {
    auto* view = new TournamentView(container, callbacks);
    view->autorelease();
    return view;
}

TournamentView::TournamentView(LobbyOverlay* container, const Callbacks& callbacks) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The container becomes the owner here, before create() gives up its reference; the caller
    // must not add the view again.
    container->addChild(this);
    // Added before the title and the panel so that it is drawn behind them.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("tournament_name.png");
    title->setPosition(visible.width / 2, visible.height / 2 + 300);
    addChild(title);
    panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    container->setPanel(panel);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;

    engine::Label* heading =
        engine::Label::createWithTTF("KNOCKOUT TOURNAMENT", "ARJULIAN.ttf", 35);
    heading->setPosition(w / 2, h - 50);
    panel->addChild(heading);
    // The zero is a placeholder until the owner of the view writes the real chips into this public
    // label.
    chipsLabel = arialLabel("YOU HAVE ₹ 0", 30, false);
    chipsLabel->setPosition(w / 2, h - 50 - kLineGap);
    panel->addChild(chipsLabel);

    engine::Sprite* plate = engine::Sprite::create("tournamentPenal.png");
    plate->setPosition(w / 2, h / 2 + 30);
    panel->addChild(plate);
    const float pw = plate->getContentSize().width, ph = plate->getContentSize().height;
    // Columns lie 140 to either side of the plate's middle: a plate 600 wide would give x = 160
    // and x = 440.
    const float columns[2] = {pw / 2 - 140, pw / 2 + 140};
    const char* const headings[2] = {"BUY-IN", "ENTRY FEE"};
    // Pointers to the member fields let the loop store each new label in its field. The order must
    // match the headings, or an amount would appear under the wrong one.
    engine::Label** amounts[2] = {&buyInLabel, &entryFeeLabel};
    for (int n = 0; n < 2; ++n) {
        engine::Label* label = engine::Label::createWithTTF(headings[n], "ARJULIAN.ttf", 25);
        label->setPosition(columns[n], ph - 50);
        plate->addChild(label);
        *amounts[n] = arialLabel("", 30, false);
        (*amounts[n])->setPosition(columns[n], ph - 50 - kLineGap);
        plate->addChild(*amounts[n]);
    }
    winAmountLabel = arialLabel("", 30, false);
    winAmountLabel->setPosition(pw / 2, ph / 2 - 65);
    plate->addChild(winAmountLabel);

    rulesButton = frameButton("about_icon.png", callbacks.onRules);
    rulesButton->setName("about_icon");
    // This button belongs to the view, not the panel, so its place is measured from the screen's
    // top left and it does not move with the panel.
    rulesButton->setPosition(57, visible.height - 50);
    menuAtOrigin(this)->addChild(rulesButton);

    addPanelCloseButton(panel, callbacks.onClose);
    joinButton = frameButton("join_tournament_button.png", callbacks.onJoin);
    joinButton->setName("join_tournament_button");
    joinButton->setPosition(w / 2, h / 2 - 220);
    menuAtOrigin(panel)->addChild(joinButton);

    slider = createAmountSlider("tournamentSlider", callbacks.onSlider);
    slider->setPosition(w / 2, h / 2 - 140);
    panel->addChild(slider);
}

void TournamentView::showAmounts(const std::string& buyIn, const std::string& entryFee,
                                 const std::string& winAmount) {
    // Each call replaces the whole text, so repeated calls do not pile up prefixes: a buy-in of
    // "500" shows as "₹500".
    buyInLabel->setString("₹" + buyIn);
    entryFeeLabel->setString("₹" + entryFee);
    winAmountLabel->setString("WIN AMOUNT: ₹" + winAmount);
}

std::vector<engine::Node*> TournamentView::dimmedControls() const {
    return {buyInLabel, entryFeeLabel, winAmountLabel, joinButton};
}

// Dimming alone would leave "join" clickable, hence the separate enable step. The slider is left
// alone, so the player can still move to another buy-in when the current one is too high.
void TournamentView::setAffordable(bool affordable) {
    for (engine::Node* node : dimmedControls())
        node->setOpacity(affordable ? kFull : kDimmed);
    joinButton->setEnabled(affordable);
}

void TournamentView::showNoBuyIns() {
    buyInLabel->setString("-");
    entryFeeLabel->setString("-");
    winAmountLabel->setString("WIN AMOUNT: -");
    // Neither showAmounts nor setAffordable turns the slider on again; whoever offers buy-ins
    // after this call must enable it.
    slider->setEnabled(false);
    setAffordable(false);
}
