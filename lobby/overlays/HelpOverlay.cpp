/*
 * Builds a scrolling table of hand rankings, with example cards, on a board panel. The constructor
 * does all the work: it walks kHelpHands row by row and places a caption, three hands of three
 * cards and a dashed divider for each. The cards are children of the list, and their pointers are
 * also kept in cards in the order they were made.
 */
#include "lobby/overlays/HelpOverlay.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "lobby/HelpHands.h"
#include "lobby/overlays/BoardPanel.h"
#include "table/Card.h"

namespace {
// Holds six rows of 155. The first caption's height of 880 in the constructor is measured from
// this value, 50 below the top, so the two change together.
constexpr float kInnerHeight = 930;
constexpr float kRowSpacing = 155;
constexpr float kCardScale = 0.5f;
constexpr int kCardZ = 1000;
// Left to right: the first, second and third hand of a row.
constexpr float kCardX[3][3] = {{100, 140, 180}, {250, 290, 330}, {490, 530, 570}};
}  // namespace

HelpOverlay* HelpOverlay::create(const ButtonCallback& onClose) {
    auto* overlay = new HelpOverlay(onClose);
    overlay->autorelease();
    return overlay;
}

HelpOverlay::HelpOverlay(const ButtonCallback& onClose) : LobbyOverlay(false) {
    engine::Sprite* panel = addBoardPanel(this);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;
    closeButton = addCloseButton(addPanelMenu(panel), panel, onClose);
    addText(panel, "highest hand wins. ranking from high to low is:", 25,
            engine::Vec2(w / 2, h - 50));

    list = engine::ScrollView::create();
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize(engine::Size(800, h - 110));
    list->setInnerContainerSize(engine::Size(500, kInnerHeight));
    list->setPosition(0, 30);
    list->setScrollBarColor(engine::Color3B(255, 184, 0));
    list->setScrollBarAutoHideEnabled(false);
    panel->addChild(list);

    for (int r = 0; r < kHelpRows; ++r) {
        // Row 2 has its caption at 570, its divider at 490 and its cards at 440.
        const float captionY = 880 - kRowSpacing * r;
        addText(list, kHelpHands[r].caption, 25, engine::Vec2(50, captionY))
            ->setAnchorPoint(engine::Vec2(0, 0.5f));
        for (int hand = 0; hand < 3; ++hand) {
            for (int c = 0; c < 3; ++c) {
                const HelpCard& shown = kHelpHands[r].hands[hand][c];
                Card* card = Card::create(shown.value, shown.suit, 0);
                // A card is a window-sized layer: it shrinks towards its own foot only with
                // its anchor there.
                card->setAnchorPoint(engine::Vec2(0, 0));
                card->setScale(kCardScale);
                card->setPosition(kCardX[hand][c], captionY - 130);
                list->addChild(card, kCardZ);
                // Card c of a hand in row r ends up at index 9 * r + 3 * hand + c, so the last
                // card of row 1's first hand is cards[11].
                cards.push_back(card);
            }
        }
        addText(list, "--------", 25, engine::Vec2(410, captionY - 80));
    }
    // Heights grow upwards and row 0 lies highest, so the list has to start at its top to show the
    // best hand first.
    list->jumpToTop();
}
