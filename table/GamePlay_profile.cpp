// The profile card of a seat: which card shows, the statistics the server sends for it, the
// photos that arrive for seats and cards, and sharing from the own card.

#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"
#include "net/detail/JsonRead.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/ProfileCards.h"
#include "table/rules/NameFormat.h"
#include "table/rules/SeatNumbers.h"
#include "table/rules/SeatStatistics.h"

namespace {
// Fills the profile cards and puts downloaded photos on seats and cards. openProfileLayerInfo
// picks the card of a seat, and onTableUserInfo later writes the server's figures into the card
// with the same seat index. Photos come separately through onPhotoDownload, which finds their
// seats by user id and retries failed downloads on a timer. Seats and cards share the index order
// of SEngineIO's seatUsers, and that list is what ties a photo to its place.
constexpr const char* kPermission = "Storage";
constexpr const char* kShareFile = "captureScreen.png";
constexpr const char* kAvatarFrame = "player_male.png";

std::string cardName(const std::string& name) {
    return cutName(name, 16, 18, "..");
}

// The photo redrawn at the avatar picture's size, so an avatar keeps its scale whatever it
// shows before or after; none when it cannot be drawn.
SEngineIO::PhotoTexture fittedPhoto(engine::Texture2D* photo, const engine::Size& size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    engine::Sprite* picture = engine::Sprite::createWithTexture(photo);
    // Sizes are cut to whole pixels above, so a side below one pixel ends up as 0 and is refused
    // here.
    if (width <= 0 || height <= 0 || !picture) return {};
    const engine::Size own = picture->getContentSize();
    // Keeps the divisions below from dividing by zero.
    if (own.width <= 0 || own.height <= 0) return {};
    // The sides are scaled separately, so the photo is stretched and not cropped: 200 by 100 drawn
    // for a 100 by 100 avatar gets the scales 0.5 and 1.
    picture->setScaleX(width / own.width);
    picture->setScaleY(height / own.height);
    picture->setPosition(width / 2.0f, height / 2.0f);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    // Cleared to full transparency, so see-through parts of a photo stay see-through.
    target->beginWithClear(0, 0, 0, 0);
    target->draw(picture);
    target->end();
    engine::Image* image = target->newImage();
    SEngineIO::PhotoTexture texture(new engine::Texture2D());
    texture->release();  // the reference above is the only one
    const bool made = image && !image->isEmpty() && texture->initWithImage(image);
    // The image is given up on success and failure alike; the texture has taken what it needs by
    // now.
    if (image) image->release();
    if (!made) return {};
    return texture;
}
}  // namespace

void GamePlay::openProfileLayerInfo(int seat) {
    overlays.profile->showCard(seat);
    // The own card offers no private message to oneself.
    overlays.profile->offerPrivateMessage(seat != state.localSeatIndex);
}

void GamePlay::shareBtnCallBack(engine::Ref*) {
    if (state.gameState != kProfile) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX("sfx_btn_press.mp3");
    Extras* host = gc->getExtras();
    if (host->checkPermission(kPermission)) {
        gc->setAnalyticsOperation("Share_icon");
        host->showShareContent(kShareFile, 0);
    } else {
        // This press only asks for the permission; nothing here resumes the sharing afterwards.
        host->requestPermission(kPermission);
    }
}

void GamePlay::onTableUserInfo(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    const json::Value* data = json::member(document, "data");
    int seatNumber = 0;
    // Without a readable seat number there is no telling which card is meant, so the message is
    // dropped.
    if (!data || !json::readIfNumber(*data, "sno", seatNumber)) return;
    const std::optional<int> seat = seatIndexFromWire(seatNumber, "TUI sno");
    if (!seat) return;
    ProfileCards* cards = overlays.profile;
    const int index = *seat;
    std::string text;
    // The name and level keep their present text when the message lacks them; the lines further
    // down are rewritten each time.
    if (json::readIfString(*data, "un", text)) cards->name(index)->setString(cardName(text));
    if (const json::Value* level = json::member(data, "cli"))
        cards->level(index)->setString(std::to_string(json::asInt(level)));
    cards->handsWon(index)->setString(statistics::handsWonText(
        json::asInt(json::member(data, "roundW")), json::asInt(json::member(data, "roundP"))));
    cards->chips(index)->setString(statistics::chipsText(json::asInt(json::member(data, "chips"))));
    cards->chipsWon(index)->setString(
        statistics::chipsWonText(json::asInt(json::member(data, "aWinC"))));
}

void GamePlay::onPhotoDownload(int status, std::string userId, SEngineIO::PhotoTexture texture,
                               SEngineIO::PhotoFailure failure) {
    if (status != 0 || !texture) {
        // An empty result means no further attempt. Otherwise the timer is named after the user,
        // so retries for different users don't share a timer, and it captures just the id, since
        // seats can change during the pause.
        const std::optional<float> pause = social.photoRetries.afterFailure(userId, failure);
        if (!pause) return;
        scheduleOnce([userId](float) { SEngineIO::getInstance()->downloadProfilePhotoOf(userId); },
                     *pause, "photoRetry:" + userId);
        return;
    }
    const engine::SpriteFrame* avatarFrame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kAvatarFrame);
    // Without the avatar frame there is no size to fit, and the photo is used as it came.
    const SEngineIO::PhotoTexture photo =
        avatarFrame ? fittedPhoto(texture.get(), avatarFrame->getOriginalSize()) : texture;
    // A photo that could not be redrawn leaves the present pictures in place.
    if (!photo) return;
    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    for (size_t index = 0; index < users.size() && index < kSeats; ++index) {
        const SEngineIO::userInfo& user = users[index];
        Player* seat = state.seats[index];
        // Matched against who sits here now, not who sat here when the download began, so a photo
        // of someone who has left changes nothing.
        if (!user.isOccupied || user.userId != userId || !seat) continue;
        seat->avatar->setTexture(photo.get());
        overlays.profile->avatar(index)->setTexture(photo.get());
        overlays.profile->chips(index)->setString("chips: ₹ " + std::to_string(user.chips));
        seat->nameLabel->setString(cardName(user.userName));
        overlays.profile->name(index)->setString(cardName(user.userName));
        // The own seat is left out of showing the name.
        if (static_cast<int>(index) != state.localSeatIndex) seat->displayPlayerName(true);
    }
}
