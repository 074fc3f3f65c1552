// Sharing the player's chips as a picture through the host's share sheet, and the switch of a
// guest to a Facebook login from the lobby.

#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/BandedPicture.h"
#include "engine/render/Label.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"
#include "screens/common/Buttons.h"

namespace {
constexpr const char* kSharingPicture = "captureScreen.png";
constexpr const char* kDownloadPicture = "downLoadScreen.png";
constexpr const char* kStorage = "Storage";
constexpr float kDisconnectDelay = 1.0f;
// A band of a picture of the screen takes a millisecond or two of a frame; the frames after the
// build also draw the loading backdrop's bands.
constexpr int kPictureBands = 8;

// Shares `picture` when the host may read the storage, else asks for that permission.
void shareOrAskForStorage(const char* picture) {
    GameController* gc = GameController::getInstance();
    Extras* host = gc->getExtras();
    if (!host->checkPermission(kStorage)) {
        host->requestPermission(kStorage);
        return;
    }
    gc->setAnalyticsOperation("Share_icon");
    host->showShareContent(picture, 0);
}
}  // namespace

void MenuMain::drawPendingPicture() {
    if (!picture && !startNextPicture()) return;
    picture->drawNextBand();
    if (picture->isDone()) writePicture();
}

void MenuMain::finishPictures() {
    while (picture || startNextPicture()) {
        picture->finish();
        writePicture();
    }
    engine::PictureFiles::instance().waitUntilWritten();  // the host reads the file
}

bool MenuMain::startNextPicture() {
    if (sharingPicturePending) {
        sharingPicturePending = false;
        startSharingPicture();
    } else if (downloadPicturePending) {
        downloadPicturePending = false;
        startDownloadPicture();
    }
    return picture != nullptr;
}

void MenuMain::startSharingPicture() {
    engine::FileUtils::getInstance().removeFile(kSharingPicture);
    const float W = state.visibleSize.width, H = state.visibleSize.height;
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* backdrop = engine::Sprite::create("modeScreen.png");
    backdrop->setPosition(W / 2, H / 2);
    layer->addChild(backdrop);
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("starLight.png");
    star->setPosition(W / 2 + 470, H / 2 + 210);
    layer->addChild(star);
    const std::string chips = getChipsFormat(false, SEngineIO::getInstance()->getMyChips());
    engine::Label* text = engine::Label::createWithTTF(
        "My current chips is \nRs. " + chips + " \nPlay with me.", "ARJULIAN.ttf", 40,
        engine::Size(440, 250), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    text->setPosition(W / 2 + 300, H / 2 - 250);
    layer->addChild(text);
    // The file is what the share sheet sends; the layer itself is never in the scene.
    sharingLayer = layer;
    picture = std::make_unique<engine::BandedPicture>(std::vector<engine::Node*>{layer},
                                                      static_cast<int>(W), static_cast<int>(H),
                                                      kPictureBands, engine::Color4B(0, 0, 0, 255));
    pictureFile = kSharingPicture;
}

void MenuMain::startDownloadPicture() {
    if (!downloadLayer) return;
    engine::FileUtils::getInstance().removeFile(kDownloadPicture);
    picture = downloadLayer->pictureInBands(kPictureBands);
    pictureFile = kDownloadPicture;
}

void MenuMain::writePicture() {
    const std::unique_ptr<engine::BandedPicture> done = std::move(picture);
    const int width = done->width(), height = done->height();
    if (!engine::PictureFiles::instance().saveInBackground(done->takePixels(), width, height,
                                                           pictureFile, false))
        engine::log("lobby: the picture \"%s\" could not be written", pictureFile.c_str());
    sharingLayer.reset();
}

void MenuMain::shareBtnCallBack(engine::Ref* sender) {
    if (state.isDownloadOpen && senderName(sender) == "dShare") {
        finishPictures();
        shareOrAskForStorage(kDownloadPicture);
        return;
    }
    if (!state.isLobbyActive || state.isLoadingShown) return;
    finishPictures();
    shareOrAskForStorage(kSharingPicture);
}

void MenuMain::fbBtnCallBack(engine::Ref*) {
    if (!state.isLobbyActive || state.isLoadingShown) return;
    GameController* gc = GameController::getInstance();
    setLobbyActive(false);
    state.reconnectAsFacebook = true;
    gc->playSFX("sfx_btn_press.mp3");
    showLoadingLayer();
    gc->setAnalyticsOperation("Facebook_login_lobby");
    scheduleOnce([this](float dt) { callDisconnetUser(dt); }, kDisconnectDelay,
                 "callDisconnetUser");
}
