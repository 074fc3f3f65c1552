// Sharing the player's chips as a picture through the host's share sheet, and the switch of a
// guest to a Facebook login from the lobby.

#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/PictureFiles.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"
#include "screens/common/Buttons.h"

namespace {
constexpr const char* kSharingPicture = "captureScreen.png";
constexpr const char* kDownloadPicture = "downLoadScreen.png";
constexpr const char* kStorage = "Storage";
constexpr float kDisconnectDelay = 1.0f;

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
    const unsigned frame = engine::Director::getInstance()->getTotalFrames();
    if (frame == lastPictureFrame) return;
    lastPictureFrame = frame;
    drawOnePicture();
}

void MenuMain::drawOnePicture() {
    if (sharingPicturePending) {
        sharingPicturePending = false;
        createSharingScreen();
    } else if (downloadPicturePending) {
        writeDownloadImg();
    }
}

void MenuMain::finishPictures() {
    while (sharingPicturePending || downloadPicturePending)
        drawOnePicture();
    engine::PictureFiles::instance().waitUntilWritten();  // the host reads the file
}

void MenuMain::createSharingScreen() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + kSharingPicture;
    if (files.isFileExist(path)) files.removeFile(path);

    const float W = state.visibleSize.width, H = state.visibleSize.height;
    engine::Layer* picture = engine::Layer::create();
    engine::Sprite* backdrop = engine::Sprite::create("modeScreen.png");
    backdrop->setPosition(W / 2, H / 2);
    picture->addChild(backdrop);
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("starLight.png");
    star->setPosition(W / 2 + 470, H / 2 + 210);
    picture->addChild(star);
    const std::string chips = getChipsFormat(false, SEngineIO::getInstance()->getMyChips());
    engine::Label* text = engine::Label::createWithTTF(
        "My current chips is \nRs. " + chips + " \nPlay with me.", "ARJULIAN.ttf", 40,
        engine::Size(440, 250), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    text->setPosition(W / 2 + 300, H / 2 - 250);
    picture->addChild(text);
    addChild(picture, -1);

    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(W), static_cast<int>(H));
    if (target) {
        target->beginWithClear(0, 0, 0, 1);
        target->draw(picture);
        target->end();
        if (!target->saveToFileInBackground(kSharingPicture, false))
            engine::log("lobby: the sharing picture could not be written");
    }
    // The file is what the share sheet sends; the layer itself is never seen.
    picture->removeFromParent();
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
