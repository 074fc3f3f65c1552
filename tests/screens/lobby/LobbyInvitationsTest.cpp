// Friends, the polling for invitations, the invitation list with accept and decline, the
// friend's online toast and the gift catalogue, on the recording socket fake.

#include <algorithm>

#include "app/SettingsKeys.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/NotificationListView.h"
#include "screens/entry/Notification.h"
#include "tests/screens/lobby/FriendsFixture.h"

namespace {

// Searches the node itself and then its children depth first, stopping at the first label whose
// whole text is equal; a label that merely contains the text does not count.
bool holdsText(const engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        if (label->getString() == text) return true;
    for (const engine::Node* child : node->getChildren())
        if (holdsText(child, text)) return true;
    return false;
}

// The chips are deliberately out of order here: sorted from most to least they give f2, f3, f1.
const std::vector<FriendsLobbyTest::Buddy> kFriends = {
    {"f1", "Asha", 300}, {"f2", "Ravi Kumar", 90000}, {"f3", "Meera", 5000}};

TEST_F(FriendsLobbyTest, FriendsAreAskedOnceEachSortedByChipsAndThenPolledEveryTenSeconds) {
    FacebookPlugin::install(std::make_unique<TestFacebook>(true));
    MenuMain* lobby = openLobby("Fb");
    ASSERT_NE(lobby, nullptr);
    lobby->hideLoadingLayer();
    // Ids already in the list must not keep the lobby from asking for those friends again: f1 and
    // f2 are among the three requests below.
    gc()->friendIds = {"f1", "f2"};  // left from an earlier lobby
    socket()->clearEmitted();
    // Four ids with f1 twice, so three requests and three kept ids in the order of their first
    // appearance.
    replyFriendIds({"f1", "f2", "f1", "f3"});
    EXPECT_EQ(sentCount("GUI"), 3) << "each friend asked once";
    EXPECT_EQ(gc()->friendIds, (std::vector<std::string>{"f1", "f2", "f3"}));

    for (const Buddy& buddy : kFriends)
        replyUserInfo(buddy);
    ASSERT_EQ(gc()->friendsData.size(), 3u);
    EXPECT_EQ(gc()->friendsData[0].name, "Ravi Kumar");
    EXPECT_EQ(gc()->friendsData[1].name, "Meera");
    EXPECT_EQ(gc()->friendsData[2].name, "Asha");
    EXPECT_EQ(gc()->friendsData[0].pushId, "push-f2");

    socket()->clearEmitted();
    // The steps add up to 0.9, 1.1, 10.9 and 11.2 seconds, just before and after the polls due at
    // about 1 and 11.
    harness.advance(0.9);
    EXPECT_EQ(sentCount("GN"), 0);
    harness.advance(0.2);
    EXPECT_EQ(sentCount("GN"), 1) << "first poll a second after the friends are known";
    harness.advance(9.8);
    EXPECT_EQ(sentCount("GN"), 1);
    harness.advance(0.3);
    EXPECT_EQ(sentCount("GN"), 2);

    // Another friends reply does not grow the list.
    replyFriendIds({"f1", "f2", "f3"});
    EXPECT_EQ(gc()->friendIds.size(), 3u);
}

TEST_F(FriendsLobbyTest, OwnAndRoomlessNotificationsAreNotListedAndLongNamesAreCut) {
    // Thirteen and twelve letters, one on each side of the limit: the longer name is cut to twelve
    // plus dots, the shorter stays whole.
    MenuMain* lobby =
        openLobbyWithFriends({{"f13", "Abcdefghijklm", 10}, {"f12", "Abcdefghijkl", 5}});
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(shown(lobby->invitationsButton));
    // Of the five, the own one and n2 without a room drop out, which leaves three. The stranger's
    // stays although no friend data gives it a name, so its row shows an empty one.
    replyNotifications({{"me", "n0", "room-own"},
                        {"f13", "n1", "room-1"},
                        {"f12", "n2", ""},
                        {"f12", "n3", "room-3"},
                        {"stranger", "n4", "room-4"}});
    EXPECT_TRUE(shown(lobby->invitationsButton));
    EXPECT_TRUE(lobby->invitationsButton->isEnabled());
    EXPECT_EQ(lobby->invitationsCountLabel->getString(), "3");
    EXPECT_EQ(listedNames(lobby),
              (std::vector<std::string>{"Abcdefghijkl...", "Abcdefghijkl", ""}));

    // A later reply holding only notifications without a room hides the button again.
    replyNotifications({{"f13", "n5", ""}, {"f12", "n6", ""}});
    // The button is hidden and also disabled, and both are put back when an invitation with a room
    // arrives.
    EXPECT_FALSE(lobby->invitationsButton->isVisible());
    EXPECT_FALSE(lobby->invitationsButton->isEnabled());
}

TEST_F(FriendsLobbyTest, DecliningTheSecondOfThreeLeavesTheFirstAndThirdToAccept) {
    MenuMain* lobby = openLobbyWithFriends(kFriends);
    ASSERT_NE(lobby, nullptr);
    replyNotifications({{"f1", "n1", "room-1"}, {"f2", "n2", "room-2"}, {"f3", "n3", "room-3"}});
    ASSERT_TRUE(harness.tap("INVITEFRIEND_REQUEST"));
    harness.advance(1.0);
    EXPECT_TRUE(lobby->state.isNotificationOpen);
    EXPECT_FALSE(lobby->state.isLobbyActive);
    // No room is stored until an invitation is accepted; opening the list alone must not choose
    // one.
    EXPECT_EQ(stored(SettingsKey::kNotificationRoomId), "");
    EXPECT_EQ(listedNames(lobby), (std::vector<std::string>{"Asha", "Ravi Kumar", "Meera"}));
    harness.capture("lobby/invitations-three.png");

    // While the list is open the polling sends nothing.
    harness.advance(10.5);
    // The wait of 10.5 is longer than the polling interval of ten, so at least one poll fell due
    // while the list was open.
    EXPECT_EQ(sentCount("GN"), 0);

    // Rows count from 0, so row 1 is the second invitation, n2.
    ASSERT_TRUE(harness.tap(rowButton("deny", 1)));
    EXPECT_TRUE(lobby->state.isLoadingShown);
    EXPECT_EQ(lastSent("DN")["nid"].GetString(), std::string("n2"));
    EXPECT_EQ(listedNames(lobby).size(), 3u) << "the row stays until the server confirms";
    // A refused decline still has to end the loading layer, or the player could not try again.
    reply(R"({"en":"DN","err":true,"data":{"nid":"n2"}})");
    EXPECT_FALSE(lobby->state.isLoadingShown);
    EXPECT_EQ(listedNames(lobby).size(), 3u) << "a refusal changes nothing";

    // The same row is tapped once more, now with a reply that confirms it.
    ASSERT_TRUE(harness.tap(rowButton("deny", 1)));
    reply(R"({"en":"DN","data":{"nid":"n2"}})");
    EXPECT_FALSE(lobby->state.isLoadingShown);
    // -1 means that no row is selected, so a finished decline leaves no index pointing into the
    // shortened list.
    EXPECT_EQ(lobby->state.selectedNotification, -1);
    EXPECT_EQ(listedNames(lobby), (std::vector<std::string>{"Asha", "Meera"}));
    EXPECT_EQ(lobby->invitationsCountLabel->getString(), "2");
    EXPECT_TRUE(lobby->state.isNotificationOpen);

    socket()->clearEmitted();
    // Row 1 is now Meera's n3, because the rows moved up when n2 went. A row that kept its old
    // index would accept the wrong invitation.
    ASSERT_TRUE(harness.tap(rowButton("checkbox1", 1)));
    // Accepting sends DN as well, so the used notification is withdrawn on the server, and the
    // room is stored for the table.
    EXPECT_EQ(lastSent("DN")["nid"].GetString(), std::string("n3"));
    EXPECT_EQ(stored(SettingsKey::kNotificationRoomId), "room-3");
    EXPECT_EQ(gc()->currentScene, GameController::kTable);
    // The scene number changes at once, but the lobby is checked for being gone after this step.
    // From here on the lobby pointer must not be used.
    harness.step();
    EXPECT_EQ(MenuMain::MenuMainObject, nullptr);
    EXPECT_TRUE(hostCalled("kochavaTracting(Accept_invitation)"));
    const rapidjson::Document join = lastSent("JRB");
    // Has to hold before "roomId" is read, since a member can be looked up in an object alone.
    ASSERT_TRUE(join.IsObject()) << "the table joins the invitation's room";
    EXPECT_EQ(join["roomId"].GetString(), std::string("room-3"));
}

TEST_F(FriendsLobbyTest, DecliningTheLastInvitationClosesTheListAndHidesTheButton) {
    MenuMain* lobby = openLobbyWithFriends(kFriends);
    ASSERT_NE(lobby, nullptr);
    replyNotifications({{"f1", "n1", "room-1"}});
    ASSERT_TRUE(harness.tap("INVITEFRIEND_REQUEST"));
    harness.advance(1.0);
    // Row 0 is the one row there is, so its removal empties the list.
    ASSERT_TRUE(harness.tap(rowButton("deny", 0)));
    reply(R"({"en":"DN","data":{"nid":"n1"}})");
    EXPECT_FALSE(lobby->state.isNotificationOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_FALSE(lobby->notificationLayer->isVisible());
    EXPECT_FALSE(shown(lobby->invitationsButton));
}

TEST_F(FriendsLobbyTest, WithoutAFacebookLoginThePollingSendsNothing) {
    MenuMain* lobby = openLobbyWithFriends(kFriends, false);
    ASSERT_NE(lobby, nullptr);
    // The timer does run without a login; the silence checked below must therefore come from the
    // poll itself.
    ASSERT_TRUE(lobby->isScheduled("checkNotification"));
    // Spans two full polling intervals of ten.
    harness.advance(21.5);
    EXPECT_EQ(sentCount("GN"), 0);
}

TEST_F(FriendsLobbyTest, AFriendComingOnlineSlidesAToastAcrossAndGoes) {
    MenuMain* lobby = openLobbyWithFriends(kFriends);
    ASSERT_NE(lobby, nullptr);
    // f9 is not among the friends, so the name in the toast comes from the reply; its thirteen
    // letters are cut to twelve. on_off 1 reads as online, 0 as offline.
    reply(R"({"en":"OFN","data":{"un":"Abcdefghijklm","id":"f9","on_off":1}})");
    // Collects the toasts afresh on every call, because they remove themselves and a kept pointer
    // would go stale. Newer toasts come later among the children, so back() is the latest.
    auto toasts = [&] {
        std::vector<Notification*> found;
        for (engine::Node* child : lobby->getChildren())
            if (auto* toast = dynamic_cast<Notification*>(child)) found.push_back(toast);
        return found;
    };
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_TRUE(holdsText(toasts().front(), "Abcdefghijkl... is online"));
    harness.advance(1.2);
    EXPECT_FLOAT_EQ(toasts().front()->getPositionX(), lobby->state.visibleSize.width);
    reply(R"({"en":"OFN","data":{"un":"Asha","id":"f1","on_off":0}})");
    ASSERT_EQ(toasts().size(), 2u);
    EXPECT_TRUE(holdsText(toasts().back(), "Asha is offline"));
    // The first toast is now 4.2 old and gone, the second 3.0 and still there; one more second
    // takes the second to 4.0 and it goes too.
    harness.advance(3.0);
    EXPECT_EQ(toasts().size(), 1u) << "the first toast removed itself";
    harness.advance(1.0);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(FriendsLobbyTest, TheGiftCatalogueIsKeptForTheTable) {
    MenuMain* lobby = openLobbyWithFriends(kFriends);
    ASSERT_NE(lobby, nullptr);
    // An entry from before shows that the reply replaces the catalogue and does not add to it.
    gc()->giftNames = {"old"};
    reply(R"({"en":"GI","data":[{"gifts":[{"_id":1,"name":"rose","price":100,
              "gifts":"/gifts/giftc1/gift1.png"}]}]})");
    EXPECT_EQ(gc()->giftNames, (std::vector<std::string>{"rose"}));
    // Names, prices and image addresses are kept in three lists that share one index, so they have
    // to stay equally long.
    EXPECT_EQ(gc()->giftPrices, (std::vector<int>{100}));
    EXPECT_EQ(gc()->giftImageUrls, (std::vector<std::string>{"/gifts/giftc1/gift1.png"}));
    reply(R"({"en":"GI","err":true,"data":[]})");
    EXPECT_EQ(gc()->giftNames.size(), 1u) << "a refusal is dropped";
}

}  // namespace
