// Where the seats and their parts stand, by offset from the local seat and kind of seat.

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ProgressTimer.h"
#include "table/Card.h"
#include "tests/screens/table/SeatFixture.h"

namespace {

engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

TEST_F(SeatTest, SeatsTurnSoTheLocalPlayerSitsAtTheBottom) {
    // The offset counts up from the local seat and wraps at five: with local seat 3, seat 4 gets 1
    // and seat 0 gets (0 - 3 + 5) % 5 = 2. Offset 0 is the place at the bottom.
    const std::vector<Player*> seats = fullTable(3);
    // Seat index: expected place of its plate on the 1280 x 720 table.
    const engine::Vec2 kAt[] = {{300, 530}, {980, 530}, {980, 190}, {635, 160}, {300, 190}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seats[i]->background->getPosition(), kAt[i]) << "seat " << i;
    }
    EXPECT_EQ(seats[3]->seatOffset, 0);
    EXPECT_EQ(seats[0]->seatOffset, 2) << "upper left";
    EXPECT_EQ(seats[4]->seatOffset, 1) << "lower left";
}

TEST_F(SeatTest, SeatsAndTheirCardsDoNotOverlap) {
    for (int local = 0; local < 5; ++local) {
        const std::vector<Player*> seats = fullTable(local);
        std::vector<engine::Rect> boxes;
        for (Player* p : seats) {
            // The box starts as the plate and grows to take in the three card faces, so cards that
            // stick out beyond the plate count as part of the seat.
            engine::Rect box = worldBox(p->background);
            for (Card* card : p->cards)
                box = box.unionWithRect(worldBox(card->face));
            boxes.push_back(box);
        }
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const engine::Rect overlap = boxes[a].intersection(boxes[b]);
                // The area is compared rather than the sides, so boxes that merely touch along an
                // edge pass.
                EXPECT_EQ(overlap.size.width * overlap.size.height, 0)
                    << "seats " << a << " and " << b << " seen from " << local;
            }
            // Cutting a box to the table leaves it unchanged exactly when it lies wholly inside.
            EXPECT_TRUE(engine::Rect(0, 0, 1280, 720).intersection(boxes[a]).equals(boxes[a]))
                << "seat " << a << " stays on the table";
        }
        for (Player* p : seats)
            p->removeFromParent();
    }
}

TEST_F(SeatTest, EachKindOfSeatHasItsPlateAndParts) {
    // The three kinds side by side: the seat whose index equals the local index, an ordinary seat
    // of type "N" and a celebrity of type "C".
    Player* local = seat(2, 2, "Rakesh");
    Player* other = seat(3, 2, "Priyanka");
    Player* star = seat(4, 2, "Kareena", 90000, "C");

    EXPECT_EQ(local->kind, SeatKind::Local);
    EXPECT_EQ(local->background->getSpriteFrame(), frame("playing_player_bg.png"));
    EXPECT_EQ(other->background->getSpriteFrame(), frame("player_bg.png"));
    EXPECT_EQ(star->background->getSpriteFrame(), frame("celebrity.png"));

    const engine::Size plate = local->background->getContentSize();
    EXPECT_EQ(local->avatar->getPosition(), engine::Vec2(plate.width / 2 - 75, plate.height / 2));
    EXPECT_TRUE(local->avatar->isVisible());
    EXPECT_FALSE(star->avatar->isVisible()) << "a celebrity's plate is its picture";
    EXPECT_FLOAT_EQ(star->headerLabel->getFontSize(), 25);
    EXPECT_FLOAT_EQ(other->headerLabel->getFontSize(), 20);
    // Other seats' cards fan out wider than the local seat's.
    const float localSpread = local->cards[2]->getPositionX() - local->cards[1]->getPositionX();
    const float otherSpread = other->cards[2]->getPositionX() - other->cards[1]->getPositionX();
    EXPECT_GT(otherSpread, localSpread);
    EXPECT_FLOAT_EQ(star->cards[1]->getPositionY(), 65) << "celebrity cards sit 40 higher";
}

TEST_F(SeatTest, ANewSeatShowsNothingButItsPlateUntilTheTableSaysSo) {
    // Name and chips are chosen to be shortened: the label cuts the name to five letters and dots
    // while the field keeps it whole, and 250000 / 100000 gives 2.50 L. The texts are already set
    // although the labels are still hidden.
    Player* p = seat(1, 0, "Priyanka", 250000);
    EXPECT_EQ(p->nameLabel->getString(), "Priya...");
    EXPECT_EQ(p->name, "Priyanka");
    EXPECT_EQ(p->bottomLabel->getString(), "₹ 2.50 L");
    EXPECT_EQ(p->headerLabel->getString(), "Boot");
    for (const engine::Node* hidden :
         {static_cast<engine::Node*>(p->headerLabel), static_cast<engine::Node*>(p->bottomLabel),
          static_cast<engine::Node*>(p->nameLabel), static_cast<engine::Node*>(p->crown),
          static_cast<engine::Node*>(p->timerPanel), static_cast<engine::Node*>(p->giftPanel),
          static_cast<engine::Node*>(p->meterPanel), static_cast<engine::Node*>(p->sitHere)}) {
        EXPECT_FALSE(harness::Harness::isShown(hidden));
    }
    EXPECT_FLOAT_EQ(p->chatBubble->getScale(), 0);
    EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), 100);
    // The local index given at creation (0 here) only places the panel; the field stays at -1
    // until it is set from outside, and until then the seat records no hand.
    EXPECT_EQ(p->localSeatIndex, -1);
    EXPECT_FLOAT_EQ(p->cards[0]->face->getRotation(), -8);
    EXPECT_FLOAT_EQ(p->cards[2]->face->getRotation(), 8);
}

TEST_F(SeatTest, SeatIndexesOutsideTheTableBuildNoPanel) {
    harness.clearLog();
    // Calls create directly because seat() would fail the test on a null panel. Index 5 is the
    // first past the last seat, and a negative local index is refused in the same way.
    EXPECT_EQ(Player::create(5, 0, "x", 0, 0, "N"), nullptr);
    EXPECT_EQ(Player::create(0, -1, "x", 0, 0, "N"), nullptr);
    EXPECT_TRUE(harness.logContains("no seat of the table"));
}

TEST_F(SeatTest, LabelsKeepTheirTexts) {
    Player* p = seat(0, 0);
    p->setBottom("₹ 100");
    EXPECT_EQ(p->bottomText, "₹ 100");
    EXPECT_TRUE(harness::Harness::isShown(p->bottomLabel));
    // Despite its name, this call also hides the bottom label.
    p->displayPlayerName(false);
    EXPECT_FALSE(p->bottomLabel->isVisible());
    // 12345678 / 10000000 is shown as 1.23 Cr, while the static getChipsFormat below returns the
    // plain digits of its amount.
    p->updatePlayerChips(12345678);
    EXPECT_EQ(p->bottomLabel->getString(), "₹ 1.23 Cr");
    EXPECT_EQ(Player::getChipsFormat(123456789), "123456789");
    p->setHeader("BOOT");
    // Hiding the header must not clear its stored text.
    p->setHeaderVisible(false);
    EXPECT_EQ(p->headerText, "BOOT");
    EXPECT_FALSE(p->headerLabel->isVisible());
}

TEST_F(SeatTest, GiftSlotSwapsItsPictureOnlyForARealOne) {
    Player* p = seat(1, 0);
    engine::Texture2D* before = p->giftPicture->getTexture();
    ASSERT_NE(before, nullptr) << "gift7.png is a file of the resources";
    // A null texture must leave the old picture in place.
    p->setNewGift(nullptr);
    EXPECT_EQ(p->giftPicture->getTexture(), before);
    p->setGiftVisible(true);
    EXPECT_TRUE(harness::Harness::isShown(p->giftPicture));
    // Any texture other than the default gift's will do; the crown's sheet is already loaded.
    p->setNewGift(frame("crown.png")->getTexture());
    EXPECT_NE(p->giftPicture->getTexture(), before);
}

}  // namespace
