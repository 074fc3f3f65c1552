// The permanent layout of the lobby (createItem): top menu, free-chips button, the play options
// with their glows and aces, and the header panel; each part slides or grows in as it opens.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MenuMain.h"
#include "lobby/PlayerName.h"
#include "screens/common/Buttons.h"

namespace {

// The background is added at the default order 0, the free-chips circle above it at 1 and the
// header at 2. The help, instruction and confirmation overlays use 5 and more, so they cover all
// of these.
constexpr int kFreeChipsZ = 1;
constexpr int kHeaderZ = 2;
// Negative orders put a child behind its parent's own picture: the glow at the very back, the aces
// between it and the option.
constexpr int kGlowZ = -2;
constexpr int kAcesZ = -1;
// The parts wait 0.2 s and then move or grow for 0.2 s, so the layout stands still after 0.4 s.
constexpr float kOpenDelay = 0.2f;
constexpr float kOpenTime = 0.2f;
constexpr uint8_t kDimmedOpacity = 150;
// Indexed by tag minus one: tag 1 is "normalPlay", tag 2 "tournament", tag 3 "private".
// playOptionButtons uses the same order.
const char* const kPlayOptionNames[3] = {"normalPlay", "tournament", "private"};

// Builds a fresh action for every node, as an action holds the progress of the node running it.
// The start is wherever the node stands, so its position has to be set first.
engine::Action* slideInTo(const engine::Vec2& target) {
    return engine::Sequence::create(engine::DelayTime::create(kOpenDelay),
                                    engine::MoveTo::create(kOpenTime, target), nullptr);
}

// The frame name goes without ".png", which is added here. The node name is separate, so that
// callbacks can tell their sender by it.
engine::MenuItemSprite* namedFrameButton(const std::string& frame, const std::string& name,
                                         const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(frame + ".png", callback);
    button->setName(name);
    return button;
}

// At 0, 0 the positions of the buttons can be read as coordinates in the menu's parent, which
// createItem relies on when it lines up buttons with sprites.
engine::Menu* menuAtOrigin() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    return menu;
}

// The three aces fanned behind the tournament option, each swinging down and back.
engine::Node* createTournamentAces() {
    struct Ace {
        engine::Vec2 start, end;
        float rotation;
        int z;
    };
    // The last number is the drawing order, not the position in the array: the third ace, with 2,
    // lies between the first and the second.
    const Ace aces[3] = {{{195, 192}, {191, 66}, 3, 1},
                         {{153, 240}, {175, 96}, -6, 3},
                         {{163, 199}, {201, 98}, -40, 2}};
    engine::Node* holder = engine::Layer::create();
    for (int n = 0; n < 3; ++n) {
        engine::Sprite* ace = engine::Sprite::create("Ace" + std::to_string(n + 1) + ".png");
        // Anchored at the middle of the lower edge, so the ace is placed and tilted about its
        // foot.
        ace->setAnchorPoint(engine::Vec2(0.5f, 0));
        ace->setScale(0.6f);
        ace->setRotation(aces[n].rotation);
        ace->setPosition(aces[n].start);
        // Two seconds to the end and two back to the start, so each round begins where the last
        // one finished and the loop shows no jump. The first ace, for example, moves from height
        // 192 to 66 and back.
        ace->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(2, aces[n].end),
                                     engine::MoveTo::create(2, aces[n].start), nullptr)));
        holder->addChild(ace, aces[n].z);
    }
    return holder;
}

}  // namespace

// Needs visibleSize and connectKind in the state before it runs. Parents are built before their
// children, and many positions are taken from a node placed earlier, so moving a block can break
// the ones after it. The buttons kept in fields are used later by the closing methods.
void MenuMain::createItem() {
    GameController* gc = GameController::getInstance();
    const float W = state.visibleSize.width, H = state.visibleSize.height;

    background = engine::Sprite::create("gamePlayBg.png");
    background->setPosition(W / 2, H / 2);
    addChild(background);

    // Top corners: help and the invitations waiting.
    topMenu = menuAtOrigin();
    helpButton = namedFrameButton("help_icon", "help_icon",
                                  [this](engine::Ref* sender) { helpCallBack(sender); });
    helpButton->setPosition(57, H - 51);
    invitationsButton =
        namedFrameButton("INVITEFRIEND_REQUEST", "INVITEFRIEND_REQUEST",
                         [this](engine::Ref* sender) { requestBtnCallBack(sender); });
    invitationsButton->setPosition(W - 57, H - 51);
    const engine::Size invitationsSize = invitationsButton->getContentSize();
    invitationsCountLabel = engine::Label::createWithTTF("0", "ARJULIAN.ttf", 20);
    // Measured from the button's upper right corner, so the count stays in that corner if the
    // picture changes size.
    invitationsCountLabel->setPosition(invitationsSize.width - 15, invitationsSize.height - 16);
    invitationsButton->addChild(invitationsCountLabel);
    // No list of pending invitations exists yet while the lobby is built.
    showButton(invitationsButton, false);
    topMenu->addChild(helpButton);
    topMenu->addChild(invitationsButton);
    // The whole menu starts above the screen and slides down to 0, 0, where the button positions
    // set above hold as written. With a height of 768, the help button ends at 717.
    topMenu->setPosition(0, H + 100);
    topMenu->runAction(slideInTo(engine::Vec2(0, 0)));
    addChild(topMenu);

    freeChipsHolder = engine::Sprite::createWithSpriteFrameName("buy_circle.png");
    freeChipsHolder->setPosition(W / 2, H - 51);
    addChild(freeChipsHolder, kFreeChipsZ);
    freeChipsButton = namedFrameButton(
        "free_chips", "free_chips", [this](engine::Ref* sender) { freeChipsBtnCallBack(sender); });
    // Relative to the circle's lower left corner, so the button sits to the left of the circle.
    freeChipsButton->setPosition(-50, freeChipsHolder->getContentSize().height / 2);
    // Both conditions are needed: a video must be loaded and the waiting time must have run down
    // to 0. A setting never saved counts as not loaded.
    const bool videoReady =
        gc->getBoolForKey(SettingsKey::kIsVideoLoaded, false) && gc->rewardVideoTimeInMinutes == 0;
    freeChipsButton->setEnabled(videoReady);
    // The opacity follows the enabled state, so a button that can't be pressed also looks dimmed,
    // at 150 of 255.
    freeChipsButton->setOpacity(videoReady ? 255 : kDimmedOpacity);
    engine::Menu* freeChipsMenu = menuAtOrigin();
    freeChipsMenu->addChild(freeChipsButton);
    freeChipsHolder->addChild(freeChipsMenu);

    // The three ways to play, in a strip that slides in from the right.
    const engine::Size backgroundSize = background->getContentSize();
    playOptionScroll = engine::ScrollView::create();
    playOptionScroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    playOptionScroll->setBounceEnabled(true);
    playOptionScroll->setScrollBarOpacity(0);
    playOptionScroll->setAnchorPoint(engine::Vec2(0.5f, 0));
    playOptionScroll->setContentSize(engine::Size(1366, 350));
    playOptionScroll->setInnerContainerSize(
        engine::Size(backgroundSize.width - 300, backgroundSize.height - 580));
    // Starts to the right at the same height, 340, that the slide below aims at, so the strip
    // moves sideways only. The coordinates are the background's, as it is the parent.
    playOptionScroll->setPosition(W + 100, 340);
    background->addChild(playOptionScroll);
    engine::Menu* playMenu = menuAtOrigin();
    // Counts from 1 because n is also the number in the picture's file name and the tag; arrays
    // are indexed with n - 1.
    for (int n = 1; n <= 3; ++n) {
        const std::string picture = "3pattiOption" + std::to_string(n) + ".png";
        // The same picture serves for normal and pressed, in two sprites, as a node can have just
        // one parent.
        engine::MenuItemSprite* option = engine::MenuItemSprite::create(
            engine::Sprite::create(picture), engine::Sprite::create(picture),
            [this](engine::Ref* sender) { playOptionSelection(sender); });
        option->setTag(n);
        option->setName(kPlayOptionNames[n - 1]);
        // Gives x positions of 262, 684 and 1106, a steady 422 apart.
        option->setPosition(422.0f * n - 160, 205);
        const engine::Size size = option->getContentSize();
        engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("glow.png");
        glow->setPosition(size.width / 2, size.height / 2);
        glow->runAction(engine::RepeatForever::create(engine::RotateTo::create(25, 720)));
        option->addChild(glow, kGlowZ);
        if (n == 2) {
            tournamentAces = createTournamentAces();
            option->addChild(tournamentAces, kAcesZ);
        }
        // Kept so that closing an overlay can enable its option again: index 1 for the tournament,
        // index 2 for the private table and the guest's instruction.
        playOptionButtons[n - 1] = option;
        playMenu->addChild(option);
    }
    playOptionScroll->addChild(playMenu);
    playOptionScroll->jumpToLeft();
    playOptionScroll->runAction(slideInTo(engine::Vec2(backgroundSize.width / 2, 340)));

    // The header: the player, the chips and the menu buttons.
    headerPanel = engine::Sprite::createWithSpriteFrameName("penal.png");
    headerPanel->setPosition(W / 2, 100);
    // Starts at nothing and grows to full size with all its children. Their positions come from
    // the content size, which scaling doesn't change, so they can be laid out while the panel is
    // still invisible.
    headerPanel->setScale(0);
    headerPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kOpenDelay), engine::ScaleTo::create(kOpenTime, 1), nullptr));
    addChild(headerPanel, kHeaderZ);
    const engine::Size panelSize = headerPanel->getContentSize();

    nameLabel = engine::Label::createWithTTF(
        shortPlayerName(gc->getStringForKey(SettingsKey::kGuestName, "")), "ARJULIAN.ttf", 30);
    nameLabel->setPosition(285, panelSize.height / 2 + 33);
    headerPanel->addChild(nameLabel);

    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    // Hangs 50 below the name, which puts it 17 below the middle of the panel; moving the name
    // moves the plate as well.
    plate->setPosition(285, nameLabel->getPositionY() - 50);
    headerPanel->addChild(plate);
    const engine::Size plateSize = plate->getContentSize();
    chipsLabel = engine::Label::createWithSystemFont("₹ 0", "arial", 30);
    // Anchored at its left edge, so a longer amount grows to the right and doesn't run into the
    // coin, which is placed 35 to the left of that edge.
    chipsLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    chipsLabel->setPosition(plateSize.width / 2 - 50, plateSize.height / 2);
    plate->addChild(chipsLabel);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
    coin->setPosition(chipsLabel->getPositionX() - 35, plateSize.height / 2);
    plate->addChild(coin);

    engine::Menu* headerMenu = menuAtOrigin();
    headerPanel->addChild(headerMenu);
    profileButton = namedFrameButton("profile_selected3", "profile_selected3",
                                     [this](engine::Ref* sender) { profileCallBack(sender); });
    profileButton->setPosition(100, panelSize.height / 2);
    headerMenu->addChild(profileButton);

    photoFrame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    // The button's position can be used as it is because its menu lies at the panel's origin.
    photoFrame->setPosition(profileButton->getPosition());
    headerPanel->addChild(photoFrame);
    const engine::Size frameSize = photoFrame->getContentSize();
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("star.png");
    star->setPosition(frameSize.width - 5, frameSize.height - 5);
    photoFrame->addChild(star);
    // The level is the one last saved on the device, or 0 when none has been.
    levelLabel = engine::Label::createWithTTF(
        std::to_string(gc->getIntegerForKey(SettingsKey::kMyLevel, 0)), "ARJULIAN.ttf", 20);
    levelLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    levelLabel->setPosition(star->getContentSize().width / 2, star->getContentSize().height / 2);
    star->addChild(levelLabel);

    settingsButton = namedFrameButton("settings", "settings",
                                      [this](engine::Ref* sender) { settingCallBack(sender); });
    settingsButton->setPosition(panelSize.width - 100, panelSize.height / 2);
    leaderBoardButton = namedFrameButton(
        "trophy_icon", "trophy_icon", [this](engine::Ref* sender) { leaderBoardCallBack(sender); });
    // From here each button is placed from its neighbour, going left. With a panel width of 1200,
    // settings stand at 1100, the leaderboard at 970, rating at 840, sharing at 710 and the last
    // one at 510. A hidden button keeps its place, so the row doesn't close up.
    leaderBoardButton->setPosition(settingsButton->getPositionX() - 130, panelSize.height / 2);
    showButton(leaderBoardButton, false);  // until the leaderboard is built
    rateButton = namedFrameButton("rate_icon", "rate_icon",
                                  [this](engine::Ref* sender) { rateCallBack(sender); });
    rateButton->setPosition(leaderBoardButton->getPositionX() - 130, panelSize.height / 2);
    shareButton = namedFrameButton("share", "share",
                                   [this](engine::Ref* sender) { shareBtnCallBack(sender); });
    shareButton->setPosition(rateButton->getPositionX() - 130, panelSize.height / 2);
    fbButton = namedFrameButton("FB--button", "FB--button",
                                [this](engine::Ref* sender) { fbBtnCallBack(sender); });
    fbButton->setScale(0.7f);
    fbButton->setPosition(shareButton->getPositionX() - 200, panelSize.height / 2);
    // Someone already connected this way has no need of the button; it is hidden but still created
    // and added, so the field stays valid.
    if (state.connectKind == "Fb") showButton(fbButton, false);
    for (engine::MenuItemSprite* button :
         {settingsButton, leaderBoardButton, rateButton, shareButton, fbButton})
        headerMenu->addChild(button);
}
