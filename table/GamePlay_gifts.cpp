// Gifts: the shop (choosing a gift, buying it for one seat or for everybody) and the flight
// of a gift given at the table from the giver's seat to the receiver's gift slot.

#include "app/GameController.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/GiftOverlay.h"
#include "table/rules/GiftRules.h"

namespace {
// Well above the table's lower-ordered children, so the gift is drawn over them on its way.
constexpr int kFlightZ = 1000;
constexpr float kFlightTime = 0.3f;

// The seat index of a seated user, or -1.
int seatOfUser(const std::string& userId) {
    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    for (size_t i = 0; i < users.size() && i < GamePlay::kSeats; ++i) {
        if (users[i].isOccupied && users[i].userId == userId) return static_cast<int>(i);
    }
    return -1;
}

// A node's position is relative to its parent, so the parent does the conversion. The node must be
// attached to one.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}
}  // namespace

// Builds the shop from three parallel lists. The names decide how many gifts there are; a missing
// picture address falls back to the path derived from the gift's number, and a missing price is
// listed as 0.
void GamePlay::loadGiftCatalogue() {
    GameController* gc = GameController::getInstance();
    const NetSettings& net = SEngineIO::settings();
    std::vector<GiftOverlay::Gift> catalogue;
    for (size_t i = 0; i < gc->giftNames.size(); ++i) {
        // Gifts are numbered from 1 while the lists start at 0: the first name is gift 1. The same
        // number names the saved picture file, which onSendGiftInfo looks up later.
        const int number = static_cast<int>(i) + 1;
        const std::string path =
            i < gc->giftImageUrls.size() ? gc->giftImageUrls[i] : gifts::picturePath(number);
        catalogue.push_back({gc->giftNames[i], i < gc->giftPrices.size() ? gc->giftPrices[i] : 0,
                             gifts::pictureUrl(net.serverHost, net.serverPort, path),
                             gifts::savedFileName(number)});
    }
    overlays.gift->showCatalogue(catalogue);
    social.selectedGift = 1;
    overlays.gift->highlight(social.selectedGift);
}

void GamePlay::giftOptionSelection(engine::Ref* sender) {
    if (state.gameState != kGifts) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The tag is taken as the gift number without a range check; giftBuyOption checks it before
    // using it.
    social.selectedGift = button->getTag();
    overlays.gift->highlight(social.selectedGift);
}

void GamePlay::giftBuyOption(engine::Ref* sender) {
    if (state.gameState != kGifts) return;
    GameController* gc = GameController::getInstance();
    SEngineIO* io = SEngineIO::getInstance();
    // Back from gift number to list index: gift 3 has its price at index 2, while the server is
    // sent "3".
    const int index = social.selectedGift - 1;
    // Also turns away a gift that the catalogue lists without a stored price. The shop stays open
    // in that case, since it is closed only further down.
    if (index < 0 || index >= static_cast<int>(gc->giftPrices.size())) return;
    const int price = gc->giftPrices[index];
    const std::string giftId = std::to_string(social.selectedGift);
    const std::string option = senderName(sender);
    overlays.gift->close();

    // The price for everybody counts every seat of the table, taken or not.
    const size_t receivers = option == "BUY_ALL" ? io->seatUsers.size() : 1;
    // With a price of 50 and five entries in the seat list, buying for everybody is checked with 5
    // receivers, even if only two seats are taken. If the chips do not suffice, nothing is sent
    // and the low chips overlay opens.
    if (!gifts::canPay(io->getMyChips(), price, receivers)) {
        setGameState(kLowChips);
        return;
    }
    if (option == "BUY") {
        const std::vector<SEngineIO::userInfo>& users = io->seatUsers;
        // The chosen seat may have emptied while the shop was open; then no gift is sent and the
        // game simply returns to the table.
        if (state.selectedSeat >= 0 && state.selectedSeat < static_cast<int>(users.size()) &&
            users[state.selectedSeat].isOccupied) {
            io->sendGift(giftId, users[state.selectedSeat].userId);
        }
    } else if (option == "BUY_ALL") {
        // A copy: sending never changes the seat list, but the list is the engine's.
        const std::vector<SEngineIO::userInfo> users = io->seatUsers;
        for (const SEngineIO::userInfo& user : users) {
            // One request for each taken seat. The buyer's own seat is not left out.
            if (user.isOccupied) io->sendGift(giftId, user.userId);
        }
    }
    setGameState(kTable);
}

// Shows a gift that the server reports as given. Any missing piece, be it a user id, a seat, a
// known gift number or the saved picture, ends the handler quietly without a flight.
void GamePlay::onSendGiftInfo(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    const json::Value* data = json::member(document, "data");
    const std::string from = json::asString(json::member(data, "from"));
    const std::string to = json::asString(json::member(data, "to"));
    // Checked here because this file's seatOfUser has no test of its own for an empty id.
    if (from.empty() || to.empty()) return;
    // Someone who only watches has no seat to give from or to.
    const int giver = seatOfUser(from), receiver = seatOfUser(to);
    if (giver < 0 || receiver < 0 || !state.seats[giver] || !state.seats[receiver]) return;
    const std::optional<int> number =
        gifts::numberOfPicturePath(json::asString(json::member(data, "gift")));
    // The message names the gift by picture path, and the number taken from it leads to the file
    // saved on the device.
    if (!number) return;
    const std::string file =
        engine::FileUtils::getInstance().getWritablePath() + gifts::savedFileName(*number);
    // The picture is not fetched at this point: if it is not on the device yet, the receiver's
    // gift slot stays unchanged.
    if (!engine::FileUtils::getInstance().isFileExist(file)) return;
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(file);
    if (!picture) return;

    engine::Sprite* flying = engine::Sprite::createWithTexture(picture);
    flying->setName("flyingGift");
    flying->setPosition(worldPositionOf(state.seats[giver]->background));
    addChild(flying, kFlightZ);
    const engine::Vec2 slot = worldPositionOf(state.seats[receiver]->giftPanel);
    // The callback below holds this reference by value, so the texture stays alive through the
    // flight even if the cache lets go of it.
    const engine::RefPtr<engine::Texture2D> gift(picture);
    // The steps run in order: the move, then the receiver's slot takes the picture, and last the
    // flying sprite removes itself. Since the check for the receiver runs on landing, a gift for
    // someone who has left in the meantime still flies but is not placed.
    flying->runAction(
        engine::Sequence::create(engine::MoveTo::create(kFlightTime, slot),
                                 engine::CallFunc::create([this, receiver, to, gift] {
                                     // The seat may have changed hands while the gift flew.
                                     if (seatOfUser(to) == receiver && state.seats[receiver])
                                         state.seats[receiver]->setNewGift(gift.get());
                                 }),
                                 engine::RemoveSelf::create(), nullptr));
}
