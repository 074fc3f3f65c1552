/*
 * Builds the card table and asks the server for a seat. The constructor creates the overlays, then
 * the node tree, then the listeners, and only then sends the one request that fits the mode; later
 * steps rely on the earlier ones. Nodes, overlays and table state are kept in three structs that
 * the other handlers of the class share. The blur is a picture of the backdrop node, taken at the
 * end of initGame() and handed to the loading overlay.
 */
#include "table/GamePlay.h"

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/common/Buttons.h"
#include "screens/common/LoadingLayer.h"

namespace {
// Draw order among the direct children of the table: seats lie under the waiting label, that under
// the table buttons, and the gift host above them.
constexpr int kGiftHostZ = 15;
constexpr int kTableButtonsZ = 10;
constexpr int kSeatsZ = 2;
constexpr int kWaitingZ = 5;

engine::MenuItemSprite* tableButton(const std::string& frame, const engine::Vec2& at,
                                    const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(frame + ".png", callback);
    // The frame name without its extension doubles as the node name, so "settings" names the
    // button drawn from "settings.png".
    button->setName(frame);
    button->setPosition(at);
    return button;
}
}  // namespace

GamePlay* GamePlay::gamePlayObject = nullptr;

engine::Scene* GamePlay::scene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(GamePlay::create(mode));
    return scene;
}

GamePlay* GamePlay::create(int mode) {
    auto* table = new GamePlay(mode);
    // The scene's child list becomes the lasting owner; a table that is never added to a parent is
    // freed by the release pool.
    table->autorelease();
    return table;
}

GamePlay::GamePlay(int mode) {
    GameController* gc = GameController::getInstance();
    state.mode = mode;
    gc->stopSounds();
    gc->playBGM("bgm_ingame_bg.mp3", true);
    state.gameRunning = true;
    gamePlayObject = this;
    state.gameState = -1;
    state.tipAmount = 500;

    nodes.giftHost = engine::Layer::create();
    addChild(nodes.giftHost, kGiftHostZ);
    // The overlays must exist before initGame(), which ends by passing the backdrop to
    // overlays.loading.
    for (int overlay : overlayNumbers())
        createLayerOf(overlay);
    initGame();
    setGameState(kTable);
    // Listeners are set up before any request below goes out, so that a reply finds its handler.
    createAllListener();
    state.privateInviteFlag = -1;

    // Mode 5 wins over playMode: it joins the room whose id is stored in the settings. Otherwise
    // playMode selects the request, and a value that matches none of the three sends nothing.
    if (mode == 5) {
        SEngineIO::getInstance()->joinRoomWithRoomID(
            gc->getStringForKey(SettingsKey::kNotificationRoomId, ""), true);
    } else if (gc->playMode == "normalPlay") {
        gc->setAnalyticsOperation("Play_with_varkos");
        SEngineIO::getInstance()->gamePlay(kSeats, "N",
                                           gc->getIntegerForKey(SettingsKey::kTournamentBuyIn, 0));
    } else if (gc->playMode == "tournament") {
        gc->setAnalyticsOperation("Tournament");
        SEngineIO::getInstance()->gamePlay(kSeats, "T",
                                           gc->getIntegerForKey(SettingsKey::kTournamentBuyIn, 0));
    } else if (gc->playMode == "private") {
        // Only a private table moves this flag from -1 to 0.
        state.privateInviteFlag = 0;
        gc->setAnalyticsOperation("Private_table");
        SEngineIO::getInstance()->createPrivateRoom(
            kSeats, gc->getIntegerForKey(SettingsKey::kPrivateTableBoot, 0));
    }

    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    nodes.waitingLabel =
        engine::Label::createWithTTF("Waiting for opponents..", "ARJULIAN.ttf", 30);
    nodes.waitingLabel->setPosition(window.width / 2, window.height / 2 + 50);
    nodes.waitingLabel->setVisible(false);
    nodes.waitingPlate = engine::Sprite::createWithSpriteFrameName("tableInfoPenal.png");
    // As a child at order -1 the plate is drawn behind the text and is shown and hidden together
    // with the label.
    nodes.waitingLabel->addChild(nodes.waitingPlate, -1);
    addChild(nodes.waitingLabel, kWaitingZ);
    // Setting the label's own text again changes no words; it centres the new plate behind them.
    setWaitingText(nodes.waitingLabel->getString());
}

void GamePlay::setWaitingText(const std::string& text) {
    nodes.waitingLabel->setString(text);
    // Measured after setString(), because the label's size follows its text and the plate's centre
    // is derived from it.
    const engine::Size size = nodes.waitingLabel->getContentSize();
    nodes.waitingPlate->setPosition(size.width / 2, size.height / 2);
}

GamePlay::~GamePlay() {
    // A newer table may already have published itself; its pointer must survive the end of this
    // one.
    if (gamePlayObject == this) gamePlayObject = nullptr;
}

void GamePlay::initGame() {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const float w = window.width, h = window.height;
    const engine::Vec2 centre(w / 2, h / 2);

    nodes.backdrop = engine::Node::create();
    addChild(nodes.backdrop);
    nodes.background = engine::Sprite::create("gamePlayBg.png");
    nodes.background->setPosition(centre);
    nodes.backdrop->addChild(nodes.background);
    nodes.table = engine::Sprite::create("table1.png");
    nodes.table->setPosition(centre);
    // The dealer, message panel and pot are children of the table, so they stay out of sight with
    // it.
    nodes.table->setVisible(false);
    nodes.backdrop->addChild(nodes.table);

    const engine::Size tableSize = nodes.table->getContentSize();
    nodes.dealer = engine::Sprite::createWithSpriteFrameName("cardDelar1.png");
    // Positions here are in the table's own coordinates: height + 37 puts the dealer's centre
    // above the table's top edge.
    nodes.dealer->setPosition(tableSize.width / 2 - 5, tableSize.height + 37);
    nodes.dealer->setVisible(false);
    nodes.table->addChild(nodes.dealer);
    nodes.dealerMessagePanel = engine::Sprite::createWithSpriteFrameName("delar_msg_panel.png");
    nodes.dealerMessagePanel->setPosition(nodes.dealer->getPosition() + engine::Vec2(160, 45));
    // Scale 0 makes the panel invisible although it counts as visible; it has to be scaled up to
    // show a message. Its content size, read below, is not affected by the scale.
    nodes.dealerMessagePanel->setScale(0);
    nodes.table->addChild(nodes.dealerMessagePanel, 2);
    const engine::Size messageSize = nodes.dealerMessagePanel->getContentSize();
    nodes.dealerMessage = engine::Label::createWithTTF(
        "", "ARJULIAN.ttf", 23, engine::Size(messageSize.width - 35, messageSize.height - 10),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    nodes.dealerMessage->setTextColor(engine::Color4B::WHITE);
    nodes.dealerMessage->setPosition(messageSize.width / 2, messageSize.height / 2);
    nodes.dealerMessagePanel->addChild(nodes.dealerMessage);
    nodes.pot = engine::Sprite::createWithSpriteFrameName("buy_coin.png");
    nodes.pot->setPosition(tableSize.width / 2, tableSize.height / 2 - 80);
    nodes.table->addChild(nodes.pot, 1);

    nodes.backButton = tableButton("back_button", engine::Vec2(57, h - 55),
                                   [this](engine::Ref* s) { leaveBtnCallBack(s); });
    nodes.inviteButton = tableButton("INVITEFRIEND_ICON", engine::Vec2(57, h - 160),
                                     [this](engine::Ref* s) { inviteBtnCallBack(s); });
    nodes.settingsButton = tableButton("settings", engine::Vec2(155, h - 55),
                                       [this](engine::Ref* s) { settingBtnCallBack(s); });
    nodes.infoButton = tableButton("about_icon", engine::Vec2(w - 155, h - 55),
                                   [this](engine::Ref* s) { infoBtnCallBack(s); });
    nodes.chatButton = tableButton("msg_icon", engine::Vec2(w - 57, h - 160),
                                   [this](engine::Ref* s) { chatBtnCallBAck(s); });
    nodes.tableButtons =
        engine::Menu::create(nodes.backButton, nodes.inviteButton, nodes.settingsButton,
                             nodes.infoButton, nodes.chatButton);
    // A menu does not start at the origin by default; moving it there makes the button positions
    // above count from the layer's lower left corner.
    nodes.tableButtons->setPosition(0, 0);
    addChild(nodes.tableButtons, kTableButtonsZ);
    GameController* gc = GameController::getInstance();
    // Guests and tournament players get no invite button; either condition is enough.
    if (gc->getStringForKey(SettingsKey::kConnectAs, "") == "Guest" || gc->playMode == "tournament")
        showButton(nodes.inviteButton, false);

    nodes.bootPanel = engine::Sprite::createWithSpriteFrameName("tableInfoPenal.png");
    nodes.bootPanel->setPosition(w / 2, h / 2 + 50);
    nodes.bootPanel->setVisible(false);
    addChild(nodes.bootPanel, 2);
    nodes.bootLabel =
        engine::Label::createWithSystemFont("COLLECTING BOOT AMOUNT OF ₹ 100", "arial", 25);
    nodes.bootLabel->setPosition(nodes.bootPanel->getContentSize().width / 2,
                                 nodes.bootPanel->getContentSize().height / 2);
    nodes.bootPanel->addChild(nodes.bootLabel);

    nodes.potLabel = engine::Label::createWithSystemFont("", "arial", 40);
    nodes.potLabel->enableBold();
    nodes.potLabel->enableOutline(engine::Color4B::BLACK, 2);
    // Anchored at its left edge, the amount grows to the right as digits are added and never runs
    // into the coin, whose centre is 30 to the left.
    nodes.potLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    nodes.potLabel->setPosition(w / 2 - 20, h / 2 - 10);
    addChild(nodes.potLabel, 2);
    nodes.potCoin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
    nodes.potCoin->setPosition(nodes.potLabel->getPosition() - engine::Vec2(30, 0));
    nodes.potCoin->setOpacity(0);
    // The coin starts fully transparent, waits 0.5 s and fades in over 0.3 s, so it is solid after
    // 0.8 s.
    nodes.potCoin->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                      engine::FadeIn::create(0.3f), nullptr));
    addChild(nodes.potCoin, 2);

    nodes.seatsLayer = engine::Layer::create();
    addChild(nodes.seatsLayer, kSeatsZ);

    // Comes last because it needs the backdrop with its finished table, and the dealer.
    createBlurLoadingEffect();
}

void GamePlay::createBlurLoadingEffect() {
    // The table is switched on just for the capture, since a hidden node would be missing from the
    // picture.
    nodes.table->setVisible(true);
    overlays.loading->captureBackdrop(nodes.backdrop);
    // The dealer's visibility tells whether the table is in use. During construction the dealer is
    // hidden, so the table is hidden again; on a later call with the dealer showing, it stays.
    if (!nodes.dealer->isVisible()) nodes.table->setVisible(false);
}

void GamePlay::showLoadingLayer() {
    overlays.loading->showLoading();
}

void GamePlay::hideLoadingLayer() {
    overlays.loading->hideLoading();
}
