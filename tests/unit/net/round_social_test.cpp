/*
 * Checks the messages of a running round and the social ones: game start, packing, last moves,
 * chat and other texts, notifications and friends. Every test starts at a table of three with the
 * local player on seat 1 and p2 and p3 beside him, and collects what the listeners receive. Much
 * of it concerns incomplete replies, where the point is whether the listener is left alone, called
 * with defaults or given the older list.
 */
#include "EngineFixture.h"

namespace {

using userInfo = SEngineIO::userInfo;

class RoundSocialTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        signIn();
        seatRoom(3, 1);
    }
};

// Whole and fractional delays both arrive as double. Four replies give three calls: of the last
// two, one with empty data and one with none, a single one may reach the listener, with a delay of
// 0.
TEST_F(RoundSocialTest, GameStartPassesTheDelay) {
    std::vector<double> delays;
    io->gameStartListener = [&](int, double t) { delays.push_back(t); };
    reply(R"({"en":"GS","data":{"timeToStart":4500}})");
    reply(R"({"en":"GS","data":{"timeToStart":12.5}})");
    reply(R"({"en":"GS","data":{}})");
    reply(R"({"en":"GS"})");
    EXPECT_EQ(delays, (std::vector<double>{4500, 12.5, 0}));
}

TEST_F(RoundSocialTest, PackMarksTheSeat) {
    std::vector<userInfo> packed;
    io->userPackListener = [&](int, userInfo u) { packed.push_back(u); };
    // Cleared first, since a seat may already count as packed before any message says so.
    io->seatUsers[1].isPacked = false;
    reply(R"({"en":"PACK","data":{"sno":2,"pack":true}})");
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed[0].userId, "p2");
    EXPECT_TRUE(io->getLocalUserInfo("p2").isPacked);
    reply(R"({"en":"PACK","data":{"sno":2,"pack":false}})");
    EXPECT_FALSE(io->seatUsers[1].isPacked);
    reply(R"({"en":"RU","data":{"sno":3,"id":"p3"}})");  // seat record 3 is emptied
    // The emptied record 3 now has seat number 0, so a plain search for seat 0 would find it and
    // mark it as packed.
    reply(R"({"en":"PACK","data":{"sno":0,"pack":true}})");
    EXPECT_EQ(packed.size(), 2u) << "seat number 0 is no seat";
    reply(R"({"en":"PACK","data":{"sno":9,"pack":true}})");
    reply(R"({"en":"PACK","data":{"pack":true}})");
    EXPECT_EQ(packed.size(), 2u);
}

// cturn counts from 0, unlike sno: 0 is the local player on seat 1 and 2 is p3 on seat 3. Turn 5
// has no seat at this table, so its move is left out and two of the three remain.
TEST_F(RoundSocialTest, LastMovesCopySeatsByTurn) {
    std::vector<std::vector<SEngineIO::lastMoveData>> seen;
    io->lastMovesListener = [&](int, std::vector<SEngineIO::lastMoveData> m) { seen.push_back(m); };
    reply(
        R"({"en":"GLM","data":{"ms":[{"cturn":0,"ms":"blind"},{"cturn":5,"ms":"skipped"},{"cturn":2,"ms":"pack"}]}})");
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].size(), 2u);
    EXPECT_EQ(seen[0][0].move, "blind");
    EXPECT_EQ(seen[0][0].user.userId, "me");
    EXPECT_EQ(seen[0][1].user.userId, "p3");
    // The listener is called even so, with the two moves of the reply before.
    reply(R"({"en":"GLM","data":{"ms":"not a list"}})");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].size(), 2u) << "kept when the reply holds no list";
}

// Sends every pairing of three codes and three types through all twelve listeners. The order of
// seen matters: for each type, the confirmation comes before the received text.
TEST_F(RoundSocialTest, TextEventsPickListenerByCodeAndType) {
    std::vector<std::string> seen;
    auto done = [&](const char* n) { return [&seen, n](int) { seen.push_back(n); }; };
    auto got = [&](const char* n) {
        return [&seen, n](int, userInfo from, std::string text) {
            seen.push_back(std::string(n) + ":" + from.userId + ":" + from.userName + ":" + text);
        };
    };
    io->sendChatDoneListener = done("chatDone");
    io->sendMsgDoneListener = done("msgDone");
    io->sendOperDoneListener = done("operDone");
    io->sendPrivateChatDoneListener = done("pChatDone");
    io->sendPrivateMsgDoneListener = done("pMsgDone");
    io->sendPrivateOperDoneListener = done("pOperDone");
    io->chatReceivedListener = got("chat");
    io->msgReceivedListener = got("msg");
    io->operReceivedListener = got("oper");
    io->privateChatReceivedListener = got("pChat");
    io->privateMsgReceivedListener = got("pMsg");
    io->privateOperReceivedListener = got("pOper");
    for (const char* code : {"SENDCHAT", "SENDMSG", "SENDOPER"}) {
        for (const char* type : {"NORMAL", "PRIVATE", "OTHER"}) {
            // The code with a D added, such as SENDCHATD, confirms the player's own text and calls
            // a done listener; the bare code brings in a text from somebody else. The type "OTHER"
            // must reach no listener in either form.
            reply(std::string("{\"en\":\"") + code + "D\",\"data\":{\"msg\":\"x\",\"type\":\"" +
                  type + "\"}}");
            reply(std::string("{\"en\":\"") + code + "\",\"data\":{\"msg\":\"hi\",\"type\":\"" +
                  type + "\",\"senderId\":\"p2\"}}");
        }
    }
    // A sender who is not in the room is still passed on, with the id and an empty name, hence the
    // two colons in "stranger::who?". The next two replies lack the text or the type and make no
    // call.
    reply(R"({"en":"SENDMSG","data":{"msg":"who?","type":"PRIVATE","senderId":"stranger"}})");
    reply(R"({"en":"SENDMSG","data":{"type":"NORMAL","senderId":"p2"}})");
    reply(R"({"en":"SENDMSGD","data":{"msg":"no type"}})");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "chatDone", "chat:p2:P2:hi", "pChatDone", "pChat:p2:P2:hi", "msgDone",
                        "msg:p2:P2:hi", "pMsgDone", "pMsg:p2:P2:hi", "operDone", "oper:p2:P2:hi",
                        "pOperDone", "pOper:p2:P2:hi", "pMsg:stranger::who?"}));
}

// Replies with lists must cope with entries and data of the wrong type. For GN, a numeric nid
// reads as empty text but its entry is kept, and the four replies give three calls.
TEST_F(RoundSocialTest, NotificationsFriendsAndPresence) {
    std::vector<std::vector<SEngineIO::notificationData>> notes;
    io->getNotificationListener = [&](int, std::vector<SEngineIO::notificationData> n) {
        notes.push_back(n);
    };
    reply(
        R"({"en":"GN","data":[{"property":{"msg":"join me"},"senderId":"s","nid":"n1","receiverId":"me"},{"nid":5}]})");
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_EQ(notes[0].size(), 2u);
    EXPECT_EQ(notes[0][0].message, "join me");
    EXPECT_EQ(notes[0][0].notificationId, "n1");
    EXPECT_EQ(notes[0][1].notificationId, "");
    reply(R"({"en":"GN","data":[]})");
    reply(R"({"en":"GN","data":{"not":"a list"}})");
    reply(R"({"en":"GN"})");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_TRUE(notes[1].empty());
    EXPECT_TRUE(io->notifications.empty());

    std::vector<std::vector<std::string>> friends;
    io->friendInfoListener = [&](int, std::vector<std::string> ids) { friends.push_back(ids); };
    // Unlike GN, entries that give no id are skipped: the object without "_id" and the bare 7 go,
    // leaving f1 and f2. Data that is no list still calls the listener, with an empty one.
    reply(R"({"en":"GFI","data":[{"_id":"f1"},{"name":"no id"},{"_id":"f2"},7]})");
    reply(R"({"en":"GFI","data":"nope"})");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0], (std::vector<std::string>{"f1", "f2"}));
    EXPECT_TRUE(friends[1].empty());

    std::vector<std::string> presence;
    io->onlineFriendListener = [&](int s, std::string name, std::string id, int on) {
        presence.push_back(std::to_string(s) + name + "/" + id + "/" + std::to_string(on));
    };
    reply(R"({"en":"OFN","data":{"un":"Bo","id":"f1","on_off":1}})");
    // An error without data gives status 1, empty texts and -1 for the presence, so -1 means
    // unknown and not offline.
    reply(R"({"en":"OFN","err":true})");
    EXPECT_EQ(presence, (std::vector<std::string>{"0Bo/f1/1", "1//-1"}));
}

}  // namespace
