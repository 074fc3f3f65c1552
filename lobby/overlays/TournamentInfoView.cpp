/*
 * Lays out a fixed page of tournament rules on a panel and attaches itself to the container
 * overlay while being constructed. It also hands its panel to that container. The close button
 * only runs the given callback; this view does not hide itself.
 */
#include "lobby/overlays/TournamentInfoView.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/StakeParts.h"

// Adjacent literals are joined without a separator, so each piece but the last needs its trailing
// space. The figures are plain text and do not follow any setting: a changed rule must be edited
// here too.
const char* const TournamentInfoView::kRulesText =
    "this is high stakes knock-out tournament where you can win 5 times your buy in amount. "
    "all players start with the same number of chips. players get knocked out when their "
    "balance chips become less than 10 times the boot value for the next round. the boot "
    "value will increase after every 2 rounds. there is a force show if any player does not "
    "have enough chips to place the next bet. in this case the dealer lends the player the "
    "balance chips. in case the player wins the round, 2 times the borrowed chips are "
    "returned to the dealer.";

TournamentInfoView* TournamentInfoView::create(LobbyOverlay* container,
                                               const ButtonCallback& onClose) {
    auto* view = new TournamentInfoView(container, onClose);
    view->autorelease();
    return view;
}

TournamentInfoView::TournamentInfoView(LobbyOverlay* container, const ButtonCallback& onClose) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The container holds the view from here on, so it outlives the autorelease in create(). A
    // caller must not add it to a parent again.
    container->addChild(this);
    panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    container->setPanel(panel);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;
    addPanelCloseButton(panel, onClose);

    engine::Label* title =
        engine::Label::createWithTTF("TOURNAMENT INFORMATION", "ARJULIAN.ttf", 30);
    title->setPosition(w / 2, h - 58);
    panel->addChild(title);
    // The box leaves 25 free at either side. Being h - 140 high and centred 18 below the middle,
    // it runs from 52 above the panel's bottom to 88 below its top, which puts its upper edge 30
    // under the title's centre.
    engine::Label* rules = engine::Label::createWithTTF(
        kRulesText, "ARJULIAN.ttf", 30, engine::Size(w - 50, h - 140),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    rules->setPosition(w / 2, h / 2 - 18);
    panel->addChild(rules);
}
