/*
 * Checks how room invitations are read from notification messages, how the pending ones are kept
 * as parallel lists, and how friends are deduplicated, sorted and looked up. An empty string
 * stands for no room and for an unknown friend.
 */
#include "lobby/Invitations.h"

#include <gtest/gtest.h>

#include <string>

#include "lobby/FriendList.h"

namespace {

struct RoomCase {
    // A std::string, because one case ends in a zero byte that a C string would lose.
    std::string message;
    const char* room;
};

TEST(Invitations, OnlyASmallObjectWithATextRoomNamesARoom) {
    const RoomCase cases[] = {
        {R"({"msg":"Asha invites you","room_id":"r-1"})", "r-1"},
        {R"({"room_id":"r-2"})", "r-2"},
        {R"({"msg":"no room"})", ""},
        {R"({"msg":"x","room_id":""})", ""},
        {R"({"room_id":12})", ""},
        {R"({"room_id":["r"]})", ""},
        {R"(["room_id","r"])", ""},
        {"not json", ""},
        {"", ""},
        {R"({"room_id":"r-3")", ""},
        {R"({"room_id":"r-4","x":{"y":{"z":1}}})", ""},  // nested deeper than an invitation
        {R"({"room_id":")" + std::string(129, 'a') + "\"}", ""},
        {R"({"room_id":"r-5","msg":")" + std::string(3000, 'm') + "\"}", ""},
        {std::string(R"({"room_id":"r-6"})") + '\0', ""},
    };
    for (const RoomCase& c : cases)
        EXPECT_EQ(invitationRoom(c.message), c.room) << c.message.substr(0, 60);
}

SEngineIO::notificationData note(const std::string& sender, const std::string& id,
                                 const std::string& room) {
    // An empty room leaves room_id out of the message altogether.
    return {room.empty() ? R"({"msg":"hi"})" : R"({"msg":"hi","room_id":")" + room + "\"}", sender,
            id, "me"};
}

TEST(Invitations, OwnAndRoomlessNotificationsAreLeftOutAndRowsStayTogether) {
    PendingInvitations pending;
    // n2 was sent by "me" and n3 has no room, which leaves n1, n4 and n5 as rows 0 to 2; removing
    // row 1 must take n4 out of all three lists.
    pending.fill({note("f1", "n1", "r1"), note("me", "n2", "r2"), note("f2", "n3", ""),
                  note("f3", "n4", "r4"), note("f4", "n5", "r5")},
                 "me");
    ASSERT_EQ(pending.count(), 3);
    pending.removeAt(1);
    EXPECT_EQ(pending.inviteSenderIds, (std::vector<std::string>{"f1", "f4"}));
    EXPECT_EQ(pending.inviteNotificationIds, (std::vector<std::string>{"n1", "n5"}));
    EXPECT_EQ(pending.inviteRoomIds, (std::vector<std::string>{"r1", "r5"}));
    // Two rows are left, so 2 is one past the end and -1 lies before the start; both are ignored.
    pending.removeAt(2);
    pending.removeAt(-1);
    EXPECT_EQ(pending.count(), 2);
    // Filling replaces the old rows instead of adding to them.
    pending.fill({}, "me");
    EXPECT_EQ(pending.count(), 0);
}

TEST(FriendList, IdsOnceInTheirFirstOrderAndNamesById) {
    EXPECT_EQ(friendList::distinctIds({"a", "b", "a", "c", "b"}),
              (std::vector<std::string>{"a", "b", "c"}));
    std::vector<Friends> friends = {Friends("a", "Asha"), Friends("b", "Ravi"),
                                    Friends("c", "Meera")};
    friends[0].chips = 10;
    friends[1].chips = 300;
    friends[2].chips = 20;
    // Most chips first: 300, 20, 10.
    friendList::sortByChips(friends);
    EXPECT_EQ(friends[0].name, "Ravi");
    EXPECT_EQ(friends[2].name, "Asha");
    EXPECT_EQ(friendList::nameOf(friends, "c"), "Meera");
    EXPECT_EQ(friendList::nameOf(friends, "z"), "");
}

}  // namespace
