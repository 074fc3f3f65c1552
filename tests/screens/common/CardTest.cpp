/*
 * Checks which pictures a card shows for its value and suit, and what changes when it is repainted
 * or turned. The sheet is loaded once for the suite, and expected frames are looked up by name in
 * the same cache the card's frames are compared against. One table of faces drives both new and
 * repainted cards, so the two paths must agree.
 */
#include "table/Card.h"

#include <gtest/gtest.h>

#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

class CardTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("card.plist"));
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Keeps a card alive past the autorelease pool of the test.
    engine::RefPtr<Card> make(int value, char suit) { return Card::create(value, suit, 0); }
    // Lets go of what the test left in the pool, so that nodes don't pile up from test to test.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

struct Faces {
    int value;
    char suit;
    const char *rank, *suitMark, *centre;
};

// Suits L and C use the c_r_ corner pictures, F and K the c_b_ ones. Values 11, 12 and 13 have a
// centre picture of their own; 14, 2 and 10 repeat the suit mark there.
const Faces kFaces[] = {
    {14, 'L', "c_r_14.png", "ic_heart.png", "ic_heart.png"},
    {12, 'F', "c_b_12.png", "ic_club.png", "queen.png"},
    {11, 'K', "c_b_11.png", "ic_spade.png", "jack.png"},
    {13, 'C', "c_r_13.png", "ic_diamond.png", "king.png"},
    {2, 'C', "c_r_2.png", "ic_diamond.png", "ic_diamond.png"},
    {10, 'K', "c_b_10.png", "ic_spade.png", "ic_spade.png"},
};

void expectFaces(Card* card, const Faces& f) {
    // Names the failing card by value and suit, such as 14L.
    SCOPED_TRACE(std::to_string(f.value) + f.suit);
    EXPECT_EQ(card->rank->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(f.rank));
    EXPECT_EQ(card->suit->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(f.suitMark));
    EXPECT_EQ(card->centre->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(f.centre));
    EXPECT_TRUE(card->rank->isVisible() && card->suit->isVisible() && card->centre->isVisible());
}

TEST_F(CardTest, ValueAndSuitPickTheFramesOfTheSheet) {
    for (const Faces& f : kFaces) {
        auto card = make(f.value, f.suit);
        expectFaces(card.get(), f);
        EXPECT_FALSE(card->back->isVisible()) << "a new card shows its face";
        EXPECT_EQ(card->face->getSpriteFrame(), frame("card_bg.png"));
        EXPECT_EQ(card->back->getParent(), card->face) << "the back turns with the face";
    }
}

TEST_F(CardTest, ChangeCardRepaintsTheFaceButLeavesTheBackAlone) {
    auto card = make(11, 'K');
    // The back is hidden on a new card, so it is shown first; a repaint that reset it would then
    // be noticed.
    card->back->setVisible(true);
    const engine::Vec2 rankAt = card->rank->getPosition();
    for (const Faces& f : kFaces) {
        card->changeCard(f.value, f.suit);
        expectFaces(card.get(), f);
        EXPECT_TRUE(card->back->isVisible());
        EXPECT_EQ(card->rank->getPosition(), rankAt);
    }
}

TEST_F(CardTest, RotationTiltsTheFaceOnly) {
    auto card = make(14, 'F');
    card->setCardRotation(-8);
    EXPECT_FLOAT_EQ(card->face->getRotation(), -8);
    EXPECT_FLOAT_EQ(card->getRotation(), 0);
}

TEST_F(CardTest, UnknownSuitOrValueHidesThePartsItHasNoPictureFor) {
    // The value 14 is valid, but the corner picture depends on the suit as well, so all three
    // parts hide.
    auto card = make(14, 'X');
    EXPECT_FALSE(card->rank->isVisible());
    EXPECT_FALSE(card->suit->isVisible());
    EXPECT_FALSE(card->centre->isVisible());
    // A blank stands where r or b would be.
    EXPECT_EQ(Card::rankFrameName(14, 'X'), "c_ _14.png");

    // A valid face must also bring the hidden parts back, which expectFaces() checks.
    card->changeCard(12, 'L');
    expectFaces(card.get(), {12, 'L', "c_r_12.png", "ic_heart.png", "queen.png"});

    card->changeCard(1, 'L');  // no such value: the old corner index must not stay
    EXPECT_FALSE(card->rank->isVisible());
    EXPECT_TRUE(card->suit->isVisible());
}

TEST_F(CardTest, EmptyCardIgnoresChanges) {
    // Made without a value, the card has no face or other children, so both calls must leave it
    // untouched.
    auto card = engine::RefPtr<Card>(Card::create());
    EXPECT_EQ(card->face, nullptr);
    card->changeCard(14, 'K');
    card->setCardRotation(10);
    EXPECT_EQ(card->getChildrenCount(), 0u);
}

}  // namespace
