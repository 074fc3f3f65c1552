// createLayerOf: one builder per overlay number, each making the overlay's view with the
// table's handlers and putting it at its z-order, hidden or parked.

#include <map>

#include "app/GameController.h"
#include "engine/services/Log.h"
#include "screens/common/LoadingLayer.h"
#include "table/GamePlay.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/DealerTipOverlay.h"
#include "table/overlays/GiftOverlay.h"
#include "table/overlays/InviteOverlay.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "table/overlays/SettingsOverlay.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "table/overlays/TableInfoOverlay.h"

namespace {

using Handler = void (GamePlay::*)(engine::Ref*);

// Creates the table's overlays by number. builders() pairs each number with a z-order and a
// function that makes the view, connects it to GamePlay's handlers and stores it in the table's
// overlays; createLayerOf looks up the number, runs the function and attaches the result to its
// parent. The stored pointers are how the rest of the table reaches an overlay, so an overlay has
// to be created before code uses its field.
struct OverlayBuilder {
    // Order among the siblings in the parent, which for the gift overlay is the host layer and not
    // the table.
    int z;
    // A plain function pointer: the lambdas below capture nothing and get the table as an
    // argument, so one static map can serve any table.
    engine::Node* (*build)(GamePlay& table);
};

// The returned callback refers to the table without keeping it alive, so it must not be called
// once the table is gone.
ButtonCallback bind(GamePlay& table, Handler handler) {
    return [&table, handler](engine::Ref* sender) { (table.*handler)(sender); };
}

// The chat and the profile cards both get these events, so the table's edit box handlers receive
// boxes from either overlay and have only the box argument to tell them apart.
TextBoxEvents textBoxEvents(GamePlay& table) {
    TextBoxEvents events;
    events.began = [&table](engine::EditBox* box) { table.editBoxEditingDidBegin(box); };
    events.changed = [&table](engine::EditBox* box) { table.editBoxTextChanged(box); };
    events.returned = [&table](engine::EditBox* box) { table.editBoxReturn(box); };
    return events;
}

// Built on the first call and shared from then on. A new overlay needs an entry here, since
// createLayerOf only logs a number it cannot find.
const std::map<int, OverlayBuilder>& builders() {
    static const std::map<int, OverlayBuilder> table = {
        {10,
         {11,
          [](GamePlay& t) -> engine::Node* {
              // The assignment does two jobs: it keeps the typed pointer for the table and yields
              // the same object as the node to attach.
              return t.overlays.settings =
                         SettingsOverlay::create(bind(t, &GamePlay::backBtnCallBack),
                                                 bind(t, &GamePlay::settingOptionCallBack));
          }}},
        {11,
         {12,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.loading = LoadingLayer::create();
          }}},
        {13,
         {6,
          [](GamePlay& t) -> engine::Node* {
              // These handlers are matched by position and all have the same type, so swapping two
              // of them would still compile and leave buttons doing each other's work.
              return t.overlays.betting =
                         BettingPanel::create({bind(t, &GamePlay::sideShowBtnCallBack),
                                               bind(t, &GamePlay::packBtnCallBack),
                                               bind(t, &GamePlay::minusChalBtnCallBack),
                                               bind(t, &GamePlay::plusChalBtnCallBack),
                                               bind(t, &GamePlay::blindBtnCallBack),
                                               bind(t, &GamePlay::chaalBtnCallBack),
                                               bind(t, &GamePlay::showBtnCallBack)});
          }}},
        {14,
         {12,
          [](GamePlay& t) -> engine::Node* {
              // The field is set before loadQuickMessages runs, so the messages can be put into
              // the new overlay through the table. The overlay has no parent yet at that point.
              t.overlays.chat =
                  ChatOverlay::create({bind(t, &GamePlay::chatCloseCallBack),
                                       bind(t, &GamePlay::chatListCallBack), textBoxEvents(t)});
              t.loadQuickMessages();
              return t.overlays.chat;
          }}},
        {15,
         {6,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.sideShow = SideShowRequestOverlay::create(
                         bind(t, &GamePlay::sideShowAcceptCallBack),
                         bind(t, &GamePlay::sideShowDeclineCallBack));
          }}},
        {16,
         {11,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.profile = ProfileCards::create(
                         {bind(t, &GamePlay::profileCloseCallBack),
                          bind(t, &GamePlay::sendPrivateMsgCallBack),
                          bind(t, &GamePlay::shareBtnCallBack), textBoxEvents(t)});
          }}},
        {17,
         {11,
          [](GamePlay& t) -> engine::Node* {
              // The play mode is read once, when the overlay is built; a later change of mode does
              // not alter an existing overlay.
              const bool tournament = GameController::getInstance()->playMode == "tournament";
              return t.overlays.leave = LeaveOptionsOverlay::create(
                         tournament, bind(t, &GamePlay::leaveGameOption));
          }}},
        {18,
         {15,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.invite =
                         InviteOverlay::create(bind(t, &GamePlay::inviteFrndOption));
          }}},
        {19,
         {15,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.tip = DealerTipOverlay::create(bind(t, &GamePlay::tipOption));
          }}},
        {20,
         {15,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.info =
                         TableInfoOverlay::create(bind(t, &GamePlay::backBtnCallBack));
          }}},
        {21,
         {0,
          [](GamePlay& t) -> engine::Node* {
              // The close button is the table's back handler.
              t.overlays.gift = GiftOverlay::create({bind(t, &GamePlay::backBtnCallBack),
                                                     bind(t, &GamePlay::giftBuyOption),
                                                     bind(t, &GamePlay::giftOptionSelection)});
              // Runs after the field is assigned, for the same reason as the quick messages of the
              // chat.
              t.loadGiftCatalogue();
              return t.overlays.gift;
          }}},
        {24,
         {11,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.levelUp =
                         LevelUpOverlay::create(bind(t, &GamePlay::levelUpOkCallBack));
          }}},
        {25,
         {11,
          [](GamePlay& t) -> engine::Node* {
              return t.overlays.lowChips =
                         LowChipsOverlay::create(bind(t, &GamePlay::lowChipsBtnOptionCallBack));
          }}},
    };
    return table;
}

}  // namespace

// Holds the same numbers as builders(), but not in numeric order: 10 and 11 follow 21. The
// sequence matters for overlays that share a z-order, such as 16, 17, 10, 24 and 25 at 11, because
// siblings of equal z are drawn in the order they were added.
const std::vector<int>& GamePlay::overlayNumbers() {
    static const std::vector<int> order = {13, 14, 15, 16, 17, 18, 19, 20, 21, 10, 11, 24, 25};
    return order;
}

// Meant to run once per number: each call builds a fresh view and points the field in overlays at
// it. An unknown number is logged and changes nothing.
void GamePlay::createLayerOf(int overlay) {
    const auto found = builders().find(overlay);
    if (found == builders().end()) {
        engine::log("table: no overlay %d", overlay);
        return;
    }
    engine::Node* layer = found->second.build(*this);
    // The gift overlay lives in the host layer the constructor made for it.
    engine::Node* parent = overlay == 21 ? static_cast<engine::Node*>(nodes.giftHost) : this;
    // The z of 0 for the gift overlay counts inside the host layer, which must exist before
    // overlay 21 is created.
    parent->addChild(layer, found->second.z);
}
