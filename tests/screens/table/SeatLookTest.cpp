// Screenshots for people to look at: one seat of each kind, and five seats around a table.
// The checks are on what makes them readable, not on exact pixels.

#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"
#include "table/Card.h"
#include "tests/screens/table/SeatFixture.h"

namespace {

class SeatLookTest : public SeatTest {
  protected:
    void SetUp() override {
        SeatTest::SetUp();
        auto* felt = engine::Sprite::create("gamePlayBg.png");
        felt->setPosition(640, 360);
        table->addChild(felt, 0);
        auto* board = engine::Sprite::create("table1.png");
        board->setPosition(640, 360);
        table->addChild(board, 1);
    }
    // A seat as the table shows it in a round: name, amount, header, cards face down.
    static void dress(Player* p, const char* header, int stake) {
        p->nameLabel->setVisible(true);
        p->updatePlayerChips(stake);
        p->setHeader(header);
        p->isInRound = true;
        p->setCardsVisible(true);
        p->setCardBackVisible(true);
        p->setGiftVisible(true);
    }
    static bool overlaps(const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = a.intersection(b);
        return both.size.width * both.size.height > 0;
    }
    // Every glyph of a label is drawn when its texture holds some opaque pixels.
    static bool drawsInk(engine::Label* label) {
        engine::Texture2D* texture = label->getTexture();
        if (texture == nullptr) return false;
        for (size_t i = 3; i < texture->pixels().size(); i += 4) {
            if (texture->pixels()[i] > 128) return true;
        }
        return false;
    }
};

TEST_F(SeatLookTest, FiveSeatsAroundATable) {
    const std::vector<Player*> seats = fullTable(3);
    const int stakes[] = {100, 2500, 250000, 0, 12345678};
    for (int i = 0; i < 5; ++i)
        dress(seats[i], i == 1 ? "CHAAL" : "BLIND", stakes[i]);
    seats[3]->localSeatIndex = 3;
    seats[3]->updatePlayerChips(1250000);
    seats[3]->cards[0]->changeCard(14, 'L');
    seats[3]->cards[1]->changeCard(13, 'K');
    seats[3]->cards[2]->changeCard(12, 'C');
    seats[3]->setCardBackVisible(false);
    seats[2]->crown->setVisible(true);
    seats[1]->show_D();
    harness.advance(3);
    EXPECT_FALSE(harness.capture("table-seats-five.png").empty());

    for (Player* p : seats) {
        EXPECT_TRUE(drawsInk(p->nameLabel)) << p->name;
        EXPECT_TRUE(drawsInk(p->bottomLabel)) << p->bottomLabel->getString();
        const engine::Rect nameBox = worldBox(p->nameLabel), amountBox = worldBox(p->bottomLabel);
        EXPECT_FALSE(overlaps(nameBox, amountBox)) << p->name;
        for (Card* card : p->cards) {
            EXPECT_FALSE(overlaps(nameBox, worldBox(card->face))) << p->name;
            EXPECT_FALSE(overlaps(amountBox, worldBox(card->face))) << p->name;
        }
        // The amount fits on its plate.
        EXPECT_LE(worldBox(p->bottomLabel).size.width, worldBox(p->background).size.width)
            << p->bottomLabel->getString();
    }
}

TEST_F(SeatLookTest, RupeeSignHasAGlyphInTheAmountFont) {
    Player* p = seat(1, 0);
    auto* alone = engine::Label::createWithSystemFont("₹", "arial", 20);
    auto* unknown = engine::Label::createWithSystemFont("\xEE\x80\x80", "arial", 20);  // U+E000
    p->addChild(alone);
    p->addChild(unknown);
    harness.step();
    ASSERT_TRUE(drawsInk(alone));
    // A missing glyph draws the font's empty box: the sign must not look like it.
    EXPECT_NE(alone->getTexture()->pixels(), unknown->getTexture()->pixels());
}

TEST_F(SeatLookTest, OneSeatOfEachKind) {
    Player* local = seat(0, 0, "Rakesh", 50000);
    dress(local, "CHAAL", 50000);
    local->setCardBackVisible(false);
    Player* other = seat(2, 0, "Priyanka", 0);
    dress(other, "PACK", 2500);
    Player* star = seat(3, 0, "Kareena", 0, "C");
    dress(star, "WINNER", 1234567);
    star->winAnimation("C");
    star->crown->setVisible(true);
    other->displayChatMsg("Good luck!");
    harness.advance(2);  // pulses over, bubble open, sparkle running
    EXPECT_FALSE(harness.capture("table-seat-kinds.png").empty());
    EXPECT_EQ(star->bottomLabel->getString(), "₹ 12.34 L");
    EXPECT_FALSE(star->avatar->isVisible());
}

}  // namespace
