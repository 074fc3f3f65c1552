/*
 * Builds a node tree once and leaves the movement to repeating actions, so nothing here runs per
 * frame. create() makes the scene and calls build(), which loads both sprite sheets, lays the
 * background and then lets each add method hang its own nodes on the scene. Sprites are looked up
 * by frame name, so the sheets must be in the shared SpriteFrameCache before a card or picture is
 * made. Beyond that cache and the scene itself, the add methods share no state.
 */
#include "tools/demo/DemoScene.h"

#include <string>

#include "engine/base/Engine.h"

using namespace engine;

namespace demo {

namespace {
const Color4B kBackground(20, 80, 40, 255);
const Color4F kTickerFill(0.12f, 0.12f, 0.35f, 1);
}  // namespace

DemoScene* DemoScene::create() {
    // The scene is handed back autoreleased, so a caller that wants to keep it must retain it or
    // pass it to something that does.
    auto* scene = autoreleased(new DemoScene());
    scene->build();
    return scene;
}

void DemoScene::build() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("card.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("spriteSheet.plist");
    // Order -10 keeps the background behind the scene's other children, which are added with the
    // default order.
    addChild(LayerColor::create(kBackground), -10);
    addCards();
    addSheetPictures();
    addPanel();
    addTicker();
}

// One card: the body with its corner index and suit, a picture in the middle.
static Sprite* makeCard(const char* rank, const char* suit, const char* centre) {
    Sprite* face = Sprite::createWithSpriteFrameName("card_bg.png");
    // Positions are fractions of the body's own size from its bottom left corner, so they follow
    // the art if its size changes: the index sits about 24% across and 75% up, the middle picture
    // 61% across and 38% up.
    Size s = face->getContentSize();
    Sprite* index = Sprite::createWithSpriteFrameName(rank);
    index->setPosition(s.width / 4.1f, s.height / 1.33f);
    index->setScale(0.8f);
    Sprite* small = Sprite::createWithSpriteFrameName(suit);
    small->setPosition(s.width / 4.1f, s.height / 1.65f);
    small->setScale(0.5f);
    Sprite* big = Sprite::createWithSpriteFrameName(centre);
    big->setPosition(s.width / 1.64f, s.height / 2.6f);
    face->addChild(index);
    face->addChild(small);
    face->addChild(big);
    return face;
}

void DemoScene::addCards() {
    // A holder that turns and breathes, with cards that spin on it: three levels of transform.
    Node* holder = Node::create();
    holder->setName("cards");
    holder->setPosition(380, 380);
    addChild(holder);
    // This turn and the scaling below can run together because they change different properties of
    // the node.
    holder->runAction(RepeatForever::create(RotateBy::create(24, 360)));
    holder->runAction(RepeatForever::create(
        Sequence::create(EaseBackOut::create(ScaleTo::create(1.5f, 1.1f)),
                         EaseBackIn::create(ScaleTo::create(1.5f, 0.9f)), nullptr)));
    const char* cards[][3] = {{"c_r_14.png", "ic_heart.png", "ic_heart.png"},
                              {"c_b_13.png", "ic_spade.png", "king.png"},
                              {"c_r_12.png", "ic_diamond.png", "queen.png"},
                              {"c_b_11.png", "ic_club.png", "jack.png"},
                              {"c_r_7.png", "ic_heart.png", "ic_heart.png"}};
    for (int i = 0; i < 5; ++i) {
        Sprite* card = makeCard(cards[i][0], cards[i][1], cards[i][2]);
        // The arm is an empty node at the holder's centre, and its rotation picks the card's place
        // on the ring: 72 degrees a step spreads five cards over 360. The card sits 190 out along
        // its arm, so its own spin does not move it round the ring.
        Node* arm = Node::create();
        arm->setRotation(i * 72.f);
        holder->addChild(arm);
        card->setPosition(0, 190);
        card->setScale(0.9f);
        arm->addChild(card);
        // Turns take 3 to 7 s and odd cards go the other way: card 1 makes -360 in 4 s.
        card->runAction(RepeatForever::create(RotateBy::create(3 + i, i % 2 ? -360 : 360)));
    }
    Sprite* centre = Sprite::createWithSpriteFrameName("card_back.png");
    centre->setScale(1.2f);
    holder->addChild(centre);
}

void DemoScene::addSheetPictures() {
    const char* names[] = {"Chair.png", "crown.png", "chaal.png", "blind.png"};
    for (int i = 0; i < 4; ++i) {
        Sprite* picture = Sprite::createWithSpriteFrameName(names[i]);
        picture->setPosition(90, 110 + i * 160.f);
        picture->setOpacity(200);
        addChild(picture);
        picture->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    }
}

void DemoScene::addPanel() {
    auto* panel = LayerColor::create(Color4B(0, 0, 0, 128), kPanelW, kPanelH);
    panel->setName("panel");
    panel->setPosition(kPanelX, kPanelY);
    addChild(panel);
    Label* pot = Label::createWithTTF("Pot ₹ 1,25,000", "ARJULIAN.ttf", 34, Size(kPanelW - 40, 60),
                                      TextHAlignment::CENTER, TextVAlignment::CENTER);
    pot->setName("pot");
    pot->setTextColor(Color4B(255, 215, 0, 255));
    pot->enableOutline(Color4B(60, 30, 0, 255), 2);
    // Positions are box centres: this 60 high box spans 220 to 280, and the 170 high notes box at
    // 105 spans 20 to 190, so the two do not overlap.
    pot->setPosition(kPanelW / 2, kPanelH - 50);
    panel->addChild(pot);
    Label* notes = Label::createWithSystemFont(
        "Boot ₹ 500, chaal limit ₹ 64,000 and pot limit ₹ 5,12,000 at this table. Long lines wrap "
        "inside the box and whatever does not fit is cut off at the bottom, never drawn past it.",
        "arial", 20, Size(kPanelW - 40, 170), TextHAlignment::LEFT, TextVAlignment::TOP);
    notes->setName("notes");
    notes->setPosition(kPanelW / 2, 105);
    panel->addChild(notes);
}

void DemoScene::addTicker() {
    auto* clip = ClippingRectangleNode::create(Rect(0, 0, kClipW, kClipH));
    clip->setName("clip");
    clip->setPosition(kClipX, kClipY);
    addChild(clip);
    DrawNode* fill = DrawNode::create();
    // The fill hangs on the clip node and not on the ticker, so it stays still while the rows
    // move.
    fill->drawSolidRect(Vec2(0, 0), Vec2(kClipW, kClipH), kTickerFill);
    clip->addChild(fill);

    // A column twice as tall as the window that scrolls up and starts over.
    Node* ticker = Node::create();
    ticker->setName("ticker");
    clip->addChild(ticker);
    const char* lines[] = {"Rahul won ₹ 12,400",  "Priya joined table 3", "Aman packed",
                           "Neha showed a trail", "Vikram won ₹ 3,100",   "Sara sent a gift",
                           "Dev bought ₹ 50,000", "Isha won the jackpot"};
    for (int i = 0; i < 8; ++i) {
        DrawNode* row = DrawNode::create();
        row->drawSolidRect(Vec2(10, 0), Vec2(kClipW - 10, 52), Color4F(0.9f, 0.55f, 0.1f, 1));
        // Row 0 starts at 184 and its bar ends at 236, just under the window's top of 240. Rows 0
        // to 3 are in view at first, and row 7 waits at -236.
        row->setPosition(0, kClipH - 56 - i * 60.f);
        Label* text = Label::createWithSystemFont(lines[i], "arial", 24);
        text->setTextColor(Color4B(20, 20, 40, 255));
        text->setPosition(kClipW / 2, 26);
        row->addChild(text);
        ticker->addChild(row);
    }
    // The travel of 480 is 8 rows of 60, so it must change with the row count or spacing. At its
    // end row 7 has its lower edge at 244, above the window, and Place then puts the column back.
    // MoveBy is relative, so without Place each round would start 480 higher.
    ticker->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(8, Vec2(0, 480)), Place::create(Vec2::ZERO), nullptr)));
}

}  // namespace demo
