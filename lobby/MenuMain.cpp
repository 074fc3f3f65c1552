/*
 * Builds the lobby and takes it down again. The constructor resets what an earlier screen left
 * behind, adds the loading layer and the permanent layout, then the overlays, requests the
 * player's data, and connects the listeners and the picture drawing last. A return from the table
 * and an arrival from elsewhere take different paths for the leaderboard and the friends.
 * MenuMainObject gives other code access to the current lobby, and leaveTo quiets the screen
 * before the next one is created.
 */
#include "lobby/MenuMain.h"

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/render/BandedPicture.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "lobby/ChipsFormat.h"
#include "lobby/overlays/LobbyOverlay.h"

namespace {
// A higher z is drawn on top, so the dim layer covers the tournament and private-table overlays.
constexpr int kDimZ = 9;
constexpr int kTournamentZ = 5;
constexpr int kLeaderBoardPictures = 11;
}  // namespace

MenuMain* MenuMain::MenuMainObject = nullptr;

engine::Scene* MenuMain::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MenuMain::create());
    return scene;
}

MenuMain* MenuMain::create() {
    auto* layer = new MenuMain();
    layer->autorelease();
    return layer;
}

MenuMain::MenuMain() {
    GameController* gc = GameController::getInstance();
    state.visibleSize = engine::Director::getInstance()->getVisibleSize();

    gc->setAnalyticsOperation("Lobby");
    gc->stopSounds();
    gc->playBGM("bgm_qxv.mp3", true);

    gc->showConnectionError = false;
    gc->playMode = "";
    gc->setStringForKey(SettingsKey::kNotificationRoomId, "");
    state.connectKind = gc->getStringForKey(SettingsKey::kConnectAs, "");

    initVideoClock();
    SEngineIO::getInstance()->notifications.clear();

    createLoadingLayer();
    createItem();
    MenuMainObject = this;

    // Filled by the tournament and private-table sections.
    tournamentLayer = LobbyOverlay::create(true);
    addChild(tournamentLayer, kTournamentZ);
    privateTableLayer = LobbyOverlay::create(false);
    addChild(privateTableLayer, kTournamentZ);

    if (gc->previousScene == GameController::kTable) {
        createLeaderBoard();
        if (FacebookPlugin::isLoggedIn()) {
            // Restarted before the requests go out. The answers come in through onGetUserInfo,
            // which hands any id but the player's own to onFriendUserInfo.
            state.friendInfoCount = 0;
            for (const std::string& id : gc->friendIds)
                SEngineIO::getInstance()->getUserInfo(id);
        }
    } else {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // The files leaderBoard1.png to leaderBoard11.png are removed before the top players are
        // requested again; after a table they are kept and the leaderboard is built at once.
        for (int n = 1; n <= kLeaderBoardPictures; ++n) {
            const std::string path =
                files.getWritablePath() + "leaderBoard" + std::to_string(n) + ".png";
            if (files.isFileExist(path)) files.removeFile(path);
        }
        SEngineIO::getInstance()->getTopUser();
        SEngineIO::getInstance()->getGiftInfo();
    }

    createAboutLayer();
    createSettingLayer();
    createHelpLayer();
    createTournamentLayer();
    createPrivateTableLayer();
    createProfileLayer();
    createTournamentInfoLayer();
    createDailyBonus();
    createRewardedBonus();
    createInstructionLayer();
    createConfirmLayer();
    createVideoConfirmLayer();
    createProfileEditLayer();

    dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 220));
    dimLayer->setVisible(false);
    addChild(dimLayer, kDimZ);

    const std::string userId = gc->getStringForKey(SettingsKey::kUserId, "");
    SEngineIO::getInstance()->getUserInfo(userId);
    SEngineIO::getInstance()->downloadProfilePhotoOf(userId);

    createLoadingBackdrop();

    if (gc->previousScene == GameController::kTable && gc->lastSessionResult != 0)
        gameWinInstruction();

    createDownloadScreen();
    // Handlers such as onGetUserInfo write to the labels and overlays, so the listeners are
    // connected after these are built.
    createAllListener();
    scheduleFromNextFrame([this](float) { drawPendingPicture(); }, "offScreenPictures");
}

MenuMain::~MenuMain() {
    // A newer lobby may have stored itself here before this one is destroyed; its pointer must
    // survive.
    if (MenuMainObject == this) MenuMainObject = nullptr;
    // Zero, the initial value, means that no request is held.
    if (_reachabilityRequest != 0)
        engine::network::HttpClient::getInstance()->detach(_reachabilityRequest);
}

void MenuMain::onEnter() {
    engine::Layer::onEnter();
}

void MenuMain::onExit() {
    engine::Layer::onExit();
}

bool MenuMain::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void MenuMain::onTouchMoved(engine::Touch*, engine::Event*) {}

void MenuMain::onTouchEnded(engine::Touch*, engine::Event*) {}

std::string MenuMain::getChipsFormat(bool grouped, int value) {
    return chipsFormat(grouped, value);
}

// The order matters: timers, actions and listeners go first, so that none of them acts on a lobby
// that is being left. This also ends the band-by-band picture drawing, and only then are the
// outstanding file writes waited for.
void MenuMain::leaveTo(int number) {
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllListener();
    // The next screen may share the lobby's pictures.
    engine::PictureFiles::instance().waitUntilWritten();
    GameController::getInstance()->createScene(number, 0);
}
