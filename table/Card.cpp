/*
 * Turns a value and a suit letter into frame names and shows those frames on a small tree of
 * sprites. The constructor builds the tree once, with the other sprites hanging from the face;
 * changeCard() later swaps only the frames of rank, suit and centre, through the same showFrame()
 * helper. Because of that tree, rotating the face tilts the whole card.
 */
#include "table/Card.h"

#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"

namespace {

char colourLetter(char suit) {
    switch (suit) {
        case 'L':
        case 'C':
            return 'r';
        case 'K':
        case 'F':
            return 'b';
        default:
            return ' ';
    }
}

// A sprite of the named frame; a frame the sheet lacks (an unknown suit or value) leaves the
// sprite empty and hidden instead of showing the previous card's picture.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (!name.empty() && cache->hasSpriteFrame(name)) {
        sprite->setSpriteFrame(cache->getSpriteFrameByName(name));
        // Brings back a sprite that an earlier unknown card had hidden.
        sprite->setVisible(true);
        return;
    }
    engine::log("card: no picture \"%s\"", name.c_str());
    sprite->setVisible(false);
}

engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create();
    showFrame(sprite, name);
    return sprite;
}

void smoothTexture(engine::Sprite* sprite) {
    // Mipmaps smooth the picture when it is drawn below full size; a sprite that has no texture is
    // skipped.
    if (engine::Texture2D* texture = sprite->getTexture()) {
        texture->generateMipmap();
        texture->setAntiAliasTexParameters();
    }
}

}  // namespace

Card* Card::create() {
    auto* card = new Card();
    card->autorelease();
    return card;
}

Card* Card::create(int value, char suit, int reserved) {
    auto* card = new Card(value, suit, reserved);
    card->autorelease();
    return card;
}

Card::Card(int value, char suitLetter, int /*reserved*/) {
    face = frameSprite("card_bg.png");
    // The bottom centre is the pivot, so setCardRotation() swings the card about its lower edge.
    face->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    face->setPosition(0, 0);
    smoothTexture(face);
    addChild(face);

    // Children are placed by fractions of the face size: on a face of 100 by 133 the rank sits at
    // about (24, 100).
    const engine::Size size = face->getContentSize();
    back = frameSprite("card_back.png");
    back->setPosition(size.width / 2, size.height / 2);
    smoothTexture(back);
    // Order 10 keeps the back above rank, suit and centre, which join the face at the default
    // order, so showing it is enough to cover them.
    face->addChild(back, 10);
    back->setVisible(false);

    rank = frameSprite(rankFrameName(value, suitLetter));
    rank->setPosition(size.width / 4.1f, size.height / 1.33f);
    rank->setScale(0.8f);
    face->addChild(rank);

    suit = frameSprite(suitFrameName(suitLetter));
    suit->setPosition(size.width / 4.1f, size.height / 1.65f);
    suit->setScale(0.5f);
    face->addChild(suit);

    centre = frameSprite(centreFrameName(value, suitLetter));
    centre->setPosition(size.width / 1.64f, size.height / 2.6f);
    centre->setScaleX(1);
    face->addChild(centre);
}

void Card::changeCard(int value, char suitLetter) {
    if (face == nullptr) return;
    showFrame(rank, rankFrameName(value, suitLetter));
    showFrame(suit, suitFrameName(suitLetter));
    showFrame(centre, centreFrameName(value, suitLetter));
}

void Card::setCardRotation(float degrees) {
    if (face != nullptr) face->setRotation(degrees);
}

std::string Card::rankFrameName(int value, char suitLetter) {
    // Value 12 with 'L' gives "c_r_12.png". The value is not range-checked here; showFrame() hides
    // the sprite if the sheet has no such frame.
    return std::string("c_") + colourLetter(suitLetter) + "_" + std::to_string(value) + ".png";
}

std::string Card::suitFrameName(char suitLetter) {
    switch (suitLetter) {
        case 'K':
            return "ic_spade.png";
        case 'F':
            return "ic_club.png";
        case 'L':
            return "ic_heart.png";
        case 'C':
            return "ic_diamond.png";
        default:
            return "";
    }
}

std::string Card::centreFrameName(int value, char suitLetter) {
    switch (value) {
        case 11:
            return "jack.png";
        case 12:
            return "queen.png";
        case 13:
            return "king.png";
        // An ace (14) lands here with the number cards, so 14 with 'K' uses "ic_spade.png" for
        // both the small mark and the centre.
        default:
            return suitFrameName(suitLetter);
    }
}
