/*
 * Holds the client's outgoing requests to their exact code and data text, and to the conditions
 * under which they go out at all. One table pairs each operation with the message it must produce;
 * two tests walk it, once signed in and seated, and once in the states where nothing may be sent.
 * The other tests cover requests that depend on the player's own seat record, and the sign-up
 * message with its hashed ids. Each test drives the engine through the fake client, feeds server
 * messages in with reply() and reads the result back with sent(), so clearEmitted() has to come
 * before the call under test.
 */
#include <functional>

#include "EngineFixture.h"
#include "net/detail/WireCipher.h"

namespace {

// One row of the table. The call is stored as a function so that the same row can run against any
// engine state; name serves only to tell which row failed. dataText is compared as a whole string,
// so a change in member order, escaping or number format fails the row even if the JSON means the
// same.
struct RequestCase {
    const char* name;
    std::function<void(SEngineIO&)> call;
    const char* code;
    const char* dataText;
};

// Every request operation with the exact data text it must put on the wire, members in
// the server's order. The room is "room-1", the player "me".
const std::vector<RequestCase>& requestCases() {
    // Built on first use and shared by reference between the tests that loop over it. Numbers and
    // booleans are expected as JSON strings, such as 500 as "500" and true as "true". Slashes are
    // expected escaped, so "r/9" becomes r\/9, while the UTF-8 bytes in the sendPrivateMsg row go
    // out unescaped.
    static const std::vector<RequestCase> cases = {
        {"getUserInfo", [](SEngineIO& e) { e.getUserInfo("u-7"); }, "GUI", R"({"uid":"u-7"})"},
        {"changeUserName", [](SEngineIO& e) { e.changeUserName("Ann"); }, "UUI",
         R"({"fields":{"uname":"Ann"}})"},
        {"deleteSelf", [](SEngineIO& e) { e.deleteSelf(); }, "DELETE_SELF", "{}"},
        {"getTopUser", [](SEngineIO& e) { e.getTopUser(); }, "TOP_USER", "{}"},
        {"getLevelInfo", [](SEngineIO& e) { e.getLevelInfo(); }, "LI", "{}"},
        {"gamePlay", [](SEngineIO& e) { e.gamePlay(5, "N", 500); }, "PLAY",
         R"({"buyin":"500","maxUser":"5","mode":"N"})"},
        {"createPrivateRoom", [](SEngineIO& e) { e.createPrivateRoom(5, 100); }, "PRR",
         R"({"bv":"100","maxUser":"5"})"},
        {"joinRoomWithRoomID", [](SEngineIO& e) { e.joinRoomWithRoomID("r/9", true); }, "JRB",
         R"({"isSubscribe":"true","roomId":"r\/9"})"},
        {"createRoom",
         [](SEngineIO& e) {
             // Two rules in one row: the turn time is rounded to a whole number, 15.5 to "16" as
             // 20.6 becomes "21" for joinRoom, and a property given by the caller wins over the
             // argument. The first argument is 5 but the map says "4", and "4" is what must be
             // sent. The joinRoom row passes an empty map, so there the 5 reaches the wire.
             e.createRoom(5, 15.5, true, false, true, false, 3, 2,
                          {{"bv", "10"}, {"maxUser", "4"}});
         },
         "CR",
         R"({"autopack":"true","autostart":"false","gst":"2","isJoinRoom":"true","isSubscribe":"false","property":{"bv":"10","maxUser":"4","turnTimer":"16"},"usercount":"3"})"},
        {"joinRoom", [](SEngineIO& e) { e.joinRoom(5, 20.6, true, false, {}); }, "JR",
         R"({"isJoinPlay":"false","isSubscribe":"true","property":{"maxUser":"5","turnTimer":"21"}})"},
        {"subscribeRoom", [](SEngineIO& e) { e.subscribeRoom(3); }, "SR",
         R"({"isJoinPlay":"true","isJoinRoom":"true","sno":"3"})"},
        {"leaveRoom", [](SEngineIO& e) { e.leaveRoom(); }, "RU", R"({"roomId":"room-1"})"},
        {"switchRoom", [](SEngineIO& e) { e.switchRoom(); }, "SWITCH", "{}"},
        {"getTableUserInfo", [](SEngineIO& e) { e.getTableUserInfo(2); }, "TUI",
         R"({"roomId":"room-1","sno":"2"})"},
        {"getRoomProperty", [](SEngineIO& e) { e.getRoomProperty(); }, "GRP",
         R"({"roomId":"room-1"})"},
        {"changeRoomProperty",
         [](SEngineIO& e) {
             // Given with b first and expected with a first: the order in which the caller lists
             // the properties must not show in the text.
             e.changeRoomProperty({{"b", "2"}, {"a", "1"}});
         },
         "CRP", R"({"property":{"a":"1","b":"2"},"roomId":"room-1"})"},
        {"getRoomUserInfo", [](SEngineIO& e) { e.getRoomUserInfo(); }, "GRUI",
         R"({"roomId":"room-1"})"},
        {"getCurrentRoomInfo", [](SEngineIO& e) { e.getCurrentRoomInfo(); }, "CRI",
         R"({"roomId":"room-1"})"},
        {"playerMove", [](SEngineIO& e) { e.playerMove(3, false, false, false, true); }, "SM",
         R"({"doubleBet":"false","pack":"true","roomId":"room-1","show":"false","side_show":"false","sno":"3","uid":"me"})"},
        {"showCard", [](SEngineIO& e) { e.showCard(0); }, "SHOW_CARD",
         R"({"roomId":"room-1","sno":"0","uid":"me"})"},
        {"sideShowProcess", [](SEngineIO& e) { e.sideShowProcess(4, true); },
         "SIDE_SHOW_REQUEST_PROCESS",
         R"({"isSideShowAccepted":"true","roomId":"room-1","sno":"4","uid":"me"})"},
        {"sendTip", [](SEngineIO& e) { e.sendTip(2, 50); }, "SDT",
         R"({"chips":"50","roomId":"room-1","sno":"2","uid":"me"})"},
        {"startGame", [](SEngineIO& e) { e.startGame(1, true); }, "STARTGAME",
         R"({"isUser":"true","roomId":"room-1","sf":"1"})"},
        {"stopGame", [](SEngineIO& e) { e.stopGame(); }, "STOPGAME", R"({"roomId":"room-1"})"},
        {"sendMove", [](SEngineIO& e) { e.sendMove(false, true, false, "chaal"); }, "SM",
         R"({"isNextTurn":"true","isTimerReset":"false","ms":"chaal","pack":"false","roomId":"room-1","sno":"2","uid":"me"})"},
        {"pack", [](SEngineIO& e) { e.pack(); }, "PACK",
         R"({"roomId":"room-1","sno":"2","uid":"me"})"},
        {"getLastMoves(count)", [](SEngineIO& e) { e.getLastMoves(5); }, "GLM",
         R"({"msc":"5","roomId":"room-1","ts":""})"},
        {"getLastMoves(timestamp)", [](SEngineIO& e) { e.getLastMoves(std::string("1700")); },
         "GLM", R"({"msc":"","roomId":"room-1","ts":"1700"})"},
        {"sendChat", [](SEngineIO& e) { e.sendChat("hi/there\t\x01"); }, "SENDCHAT",
         R"({"msg":"hi\/there\t\u0001","receiverId":"","roomId":"room-1","type":"NORMAL"})"},
        {"sendPrivateChat", [](SEngineIO& e) { e.sendPrivateChat("p3", "psst"); }, "SENDCHAT",
         R"({"msg":"psst","receiverId":"p3","roomId":"room-1","type":"PRIVATE"})"},
        {"sendMsg", [](SEngineIO& e) { e.sendMsg("say \"hi\""); }, "SENDMSG",
         R"({"msg":"say \"hi\"","receiverId":"","roomId":"room-1","type":"NORMAL"})"},
        {"sendPrivateMsg", [](SEngineIO& e) { e.sendPrivateMsg("p3", "\xe2\x82\xb9"); }, "SENDMSG",
         "{\"msg\":\"\xe2\x82\xb9\",\"receiverId\":\"p3\",\"roomId\":\"room-1\",\"type\":"
         "\"PRIVATE\"}"},
        {"sendOper", [](SEngineIO& e) { e.sendOper("wave", "o"); }, "SENDOPER",
         R"({"msg":"o","oper":"wave","receiverId":"","roomId":"room-1","type":"NORMAL"})"},
        {"sendPrivateOper", [](SEngineIO& e) { e.sendPrivateOper("p3", "o"); }, "SENDOPER",
         R"({"msg":"o","receiverId":"p3","roomId":"room-1","type":"PRIVATE"})"},
        {"sendGift", [](SEngineIO& e) { e.sendGift("3", "p4"); }, "SEND_GIFTS",
         R"({"gift_id":"3","send_to":"p4"})"},
        {"sendNotificationToFriend", [](SEngineIO& e) { e.sendNotificationToFriend("f1", "join"); },
         "SNTF", R"({"frndid":"f1","property":{"msg":"join"}})"},
        {"getNotification", [](SEngineIO& e) { e.getNotification(); }, "GN", "{}"},
        {"deleteNotification", [](SEngineIO& e) { e.deleteNotification("n1"); }, "DN",
         R"({"nid":"n1"})"},
        {"getFriendInfo", [](SEngineIO& e) { e.getFriendInfo("u1"); }, "GFI", R"({"uid":"u1"})"},
        {"getGiftInfo", [](SEngineIO& e) { e.getGiftInfo(); }, "GI", "{}"},
        {"addRewardVideoBonus", [](SEngineIO& e) { e.addRewardVideoBonus(); }, "RWB", "{}"},
    };
    return cases;
}

class RequestTest : public EngineTest {};

// All rows run on one engine in table order, without a reset between them. The rows after
// leaveRoom still expect "room-1", so sending a leave request must not clear the room by itself.
// The sign-in and the room reply come first because the texts take the room id, the uid and, for
// pack and sendMove, seat number 2 from them; playerMove and showCard send the seat they are
// given.
TEST_F(RequestTest, EveryOperationWritesItsMembersInWireOrder) {
    signIn();
    // Seated on seat 2 but not a subscriber, so the conditional requests all pass.
    reply(
        R"({"en":"PLAY","data":{"_id":"room-1","property":{"maxUser":3},"u1":{"lock":1,"id":"p1"},"u2":{"lock":1,"id":"me","isScrb":false,"isJoin":false},"u3":{"lock":0}}})");
    for (const auto& c : requestCases()) {
        // Drops what the row before has sent, so that the count below belongs to this call alone.
        client()->clearEmitted();
        c.call(*io);
        const auto requests = sent();
        // A hard assert, because the next lines read requests[0]. It also ends the test, so the
        // rows after a wrong count are not run.
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].code, c.code) << c.name;
        EXPECT_EQ(requests[0].dataText, c.dataText) << c.name;
    }
}

// Runs the whole table in two states that are easy to confuse with being signed up: connected with
// the sign-up still unanswered, and signed up once but since dropped by an error.
TEST_F(RequestTest, NothingIsSentUnlessSignedUp) {
    io->connectAsFB("Ann", "-", "t", "fb");
    client()->injectConnect();
    // The connect has just made the engine send its sign-up, which would otherwise be counted as a
    // request that slipped through.
    client()->clearEmitted();
    for (const auto& c : requestCases())
        c.call(*io);  // state 1: sign-up not answered
    EXPECT_TRUE(sent().empty());

    // Completes the sign-up first, so that the error hits a session that was fully usable a moment
    // before.
    reply(R"({"en":"SIGNUP","data":{"_id":"me"}})");
    client()->injectError("boom");  // state 0, the client object kept
    ASSERT_EQ(io->connectionState, 0);
    // Gives the second loop its meaning: with a client object still there, a check for a null
    // client would let the requests out, so the state itself has to stop them.
    ASSERT_NE(io->sioClient, nullptr);
    for (const auto& c : requestCases())
        c.call(*io);
    EXPECT_TRUE(sent().empty());
}

// Covers the requests that depend on the isScrb and isJoin marks of the local player's seat. Over
// the three rows, createRoom and joinRoom are held back once isJoin is set, unSubscribeRoom goes
// out only while isScrb is set, and subscribeRoom is held back only for a player who is subscribed
// but not joined. unSubscribeRoom has no row in the big table, where the player is not a
// subscriber.
TEST_F(RequestTest, ConditionsOnTheOwnRecord) {
    signIn();
    struct Case {
        const char* own;  // the local player's seat entry
        bool createAndJoin, subscribe, unsubscribe;
    };
    const Case cases[] = {
        {R"({"lock":1,"id":"me","isScrb":false,"isJoin":false})", true, true, false},
        {R"({"lock":1,"id":"me","isScrb":true,"isJoin":false})", true, false, true},
        {R"({"lock":1,"id":"me","isScrb":true,"isJoin":true})", false, true, true},
    };
    for (const auto& c : cases) {
        // A fresh room reply for each row replaces the seat list, so the marks of the row before
        // do not carry over. The table has one seat and the local player holds it.
        reply(std::string(R"({"en":"PLAY","data":{"_id":"room-1","property":{"maxUser":1},"u1":)") +
              c.own + "}}");
        client()->clearEmitted();
        io->createRoom(5, 20, true, true, false, false, 0, 0, {});
        io->joinRoom(5, 20, true, true, {});
        // Both calls are counted together as 2 or 0; if only one of them obeyed the mark, the
        // count would be 1 and fail either way.
        EXPECT_EQ(sent().size(), c.createAndJoin ? 2u : 0u) << c.own;
        client()->clearEmitted();
        io->subscribeRoom(1);
        EXPECT_EQ(sent().size(), c.subscribe ? 1u : 0u) << c.own;
        client()->clearEmitted();
        io->unSubscribeRoom();
        EXPECT_EQ(sent().size(), c.unsubscribe ? 1u : 0u) << c.own;
    }
}

// Signs up once with a Facebook account and once as a guest, and compares the two messages. The
// Facebook id goes out plain in fbid and hashed in enc_fbid; the device id is expected only as a
// hash, the same one for both kinds of login.
TEST_F(RequestTest, SignupCarriesHashedIdsAndTheLoginKind) {
    // The literal has to equal the device id in the fixture's settings, since dids is compared
    // with its hash below.
    const std::string hashedDevice = io->encryptHash256("VOLTEM8603519274");
    ASSERT_EQ(hashedDevice.size(), 64u);

    io->connectAsFB("Ann B", "-", "fb-token", "1234");
    client()->injectConnect();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code, "SIGNUP");
    rapidjson::Document fb;
    fb.Parse(requests[0].dataText.c_str());
    EXPECT_STREQ(fb["ut"].GetString(), "FACEBOOK");
    EXPECT_STREQ(fb["fbid"].GetString(), "1234");
    EXPECT_EQ(fb["enc_fbid"].GetString(), io->encryptHash256("1234"));
    EXPECT_STREQ(fb["oft"].GetString(), "fb-token");
    EXPECT_EQ(fb["dids"].GetString(), hashedDevice);
    EXPECT_STREQ(fb["isConsent"].GetString(), "0");
    EXPECT_STREQ(fb["det"].GetString(), "ANDROID");
    EXPECT_STREQ(fb["ak"].GetString(), "zarnovi-app-1");
    EXPECT_STREQ(fb["uname"].GetString(), "Ann B");
    EXPECT_STREQ(fb["email"].GetString(), "-");
    // Exactly these members, in byte order of their names.
    EXPECT_EQ(requests[0].dataText.rfind("{\"ak\":", 0), 0u);
    // These three members must stand side by side, so a new member whose name sorts between uname
    // and vno breaks this check as well as the count.
    EXPECT_NE(requests[0].dataText.find("\"uname\":\"Ann B\",\"ut\":\"FACEBOOK\",\"vno\":"),
              std::string::npos);
    EXPECT_EQ(fb.MemberCount(), 13u);

    // The second login needs an engine that has not signed up yet. The old pointer is dead after
    // destroyInstance(), so io must be set again before it is used.
    SEngineIO::destroyInstance();
    io = SEngineIO::getInstance();
    io->connectAsGuest("Guest1", "-");
    client()->injectConnect();
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    rapidjson::Document guest;
    guest.Parse(requests[0].dataText.c_str());
    EXPECT_STREQ(guest["ut"].GetString(), "GUEST");
    EXPECT_STREQ(guest["fbid"].GetString(), "-");
    // The placeholder "-" is passed on as it is; hashing it would give the text of an id that no
    // account has.
    EXPECT_STREQ(guest["enc_fbid"].GetString(), "-");
    EXPECT_STREQ(guest["oft"].GetString(), "vemq");
    EXPECT_EQ(guest["dids"].GetString(), hashedDevice);
}

// signupFacts is a callback and not a stored value, so that the facts can still change between the
// login call and the connection. The counter shows when it runs: 0 times after connectAsGuest,
// once after the connect. It captures asked by reference, so the engine must not call it after
// this test has returned.
TEST_F(RequestTest, SignupAsksForTheFactsKnownOnlyWhenItIsSent) {
    int asked = 0;
    restart([&](NetSettings& s) {
        s.deviceId = "device-2";
        s.version = "4.5";
        s.signupFacts = [&] {
            ++asked;
            return NetSettings::SignupFacts{"IN", "push-7", 1};
        };
    });
    io->connectAsGuest("Guest1", "-");
    EXPECT_EQ(asked, 0);
    client()->injectConnect();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(sent().size(), 1u);
    rapidjson::Document data;
    data.Parse(sent()[0].dataText.c_str());
    EXPECT_STREQ(data["country_code"].GetString(), "IN");
    EXPECT_STREQ(data["pushid"].GetString(), "push-7");
    EXPECT_STREQ(data["isConsent"].GetString(), "1");
    EXPECT_STREQ(data["vno"].GetString(), "4.5");
    // The expected hash is worked out by the restarted engine itself, so it follows the salt
    // settings now in force and checks only that the new deviceId was used.
    EXPECT_EQ(data["dids"].GetString(), io->encryptHash256("device-2"));
}

// First ties encryptHash256 to wire::saltedHash with the fixture's salt texts, then changes only
// the prefix and expects another result. The first hash is kept as a string of its own, so it
// outlives the restart.
TEST_F(RequestTest, HashChainUsesTheSaltSettings) {
    const std::string withDefaults = io->encryptHash256("");
    EXPECT_EQ(withDefaults, wire::saltedHash("", "Qp3z", "7vKm"));
    restart([](NetSettings& s) { s.hashPrefix = "XXXX"; });
    EXPECT_NE(io->encryptHash256(""), withDefaults);
}

}  // namespace
