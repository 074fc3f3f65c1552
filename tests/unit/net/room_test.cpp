/*
 * Checks how server messages change the engine's picture of the room: the seat list, the watcher
 * list, the current room and its properties. Each test puts a room in place, feeds in messages
 * with reply(), and then compares both the stored lists and what the listeners were given. Seats
 * are numbered from 1 in the messages but stored from index 0, so seat 2 is seatUsers[1]. Most
 * changes reach their listener at once; the arrival of a seated player waits for the main thread
 * queue, so those tests must drain it before they look.
 */
#include "EngineFixture.h"

namespace {

using userInfo = SEngineIO::userInfo;

// Signs in before each test and records the calls of playGameListener, the listener for PLAY, PRR
// and JRB replies. playStatuses gains one entry per call, 0 for success and 1 for an error reply,
// so its length also proves that a message made no call. A seatRoom() in a test adds an entry of
// its own, which the expected counts include.
class RoomTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        signIn();
        io->playGameListener = [this](int s, std::vector<userInfo> seats, rapidjson::Document&) {
            playStatuses.push_back(s);
            lastSeats = std::move(seats);
        };
    }
    std::vector<int> playStatuses;
    std::vector<userInfo> lastSeats;
};

// The number of seats comes from maxUser: u1 to u5 each give a record, and u6 is left out although
// it is locked. Only lock 1 makes a seat occupied; 0 and 2 both leave it free, which is why u3
// with an id counts as empty. Seat 2 carries a full set of members to check the conversions.
TEST_F(RoomTest, RoomReplyBuildsSeatsFromLockedEntries) {
    reply(R"({"en":"PLAY","data":{"_id":"r1","mode":"N","gst":2,"cturn":3,"tchips":900,
        "autopack":true,"property":{"maxUser":5,"turnTimer":20,"tnumber":4,"bv":100,"cnt":1},
        "u1":{"lock":0,"id":"ghost"},
        "u2":{"lock":1,"id":"a","un":"A","chips":500,"port":3001,"blind":false,"chal":true,"bcnt":2,"isRobot":1},
        "u3":{"lock":2,"id":"b"},
        "u4":{"lock":1,"id":"c","blind":"yes"},
        "u5":{"lock":0},
        "u6":{"lock":1,"id":"beyond maxUser"},
        "join":[{"id":"w1","un":"W"}]}})");
    ASSERT_EQ(io->seatUsers.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(io->seatUsers[i].seatNumber, i + 1);
    const bool occupied[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(io->seatUsers[i].isOccupied, occupied[i]) << i;
    EXPECT_EQ(io->seatUsers[0].userId, "") << "an unlocked entry gives an empty record";
    const userInfo& a = io->seatUsers[1];
    EXPECT_EQ(a.userName, "A");
    EXPECT_EQ(a.chips, 500);
    // The message holds the number 3001, while the record stores text.
    EXPECT_EQ(a.port, "3001");
    EXPECT_FALSE(a.isBlind);
    EXPECT_TRUE(a.isChaal);
    EXPECT_EQ(a.blindCount, 2);
    EXPECT_EQ(a.isRobot, 1);
    // The entry has no member for this, so the value is the one a new record starts with.
    EXPECT_TRUE(a.isPacked);
    EXPECT_FALSE(io->seatUsers[3].isBlind) << "a non-boolean reads as false";

    const auto& room = io->currentRoom;
    EXPECT_EQ(room.roomId, "r1");
    EXPECT_EQ(room.maxUser, 5);
    EXPECT_EQ(room.turnTimer, 20);
    EXPECT_EQ(room.gameState, 2);
    EXPECT_EQ(room.currentTurn, 3);
    EXPECT_EQ(room.tableChips, 900);
    EXPECT_TRUE(room.autopack);
    EXPECT_EQ(room.mode, "N");
    // The members that have fields of their own, and the counter cnt, are taken out of the free
    // properties; bv stays and is turned from 100 into "100".
    EXPECT_EQ(room.properties, (SEngineIO::Properties{{"bv", "100"}}));

    ASSERT_EQ(io->watchingUsers.size(), 1u);
    EXPECT_EQ(io->watchingUsers[0].userId, "w1");
    // A watcher carries a seat number too, here equal to maxUser, so a seat number alone does not
    // show that somebody is seated.
    EXPECT_EQ(io->watchingUsers[0].seatNumber, 5);
    EXPECT_EQ(playStatuses, std::vector<int>{0});
    EXPECT_EQ(lastSeats.size(), 5u);
}

// Seat numbers come from the position in the list and not from the name of the entry. With u3
// missing, u4 moves up to seat 3 and u5 to seat 4, giving four records for a maxUser of 5. The
// names "u3x" and "u03" must not be taken for the missing u3.
TEST_F(RoomTest, MissingSeatEntriesCloseUpTheNumbering) {
    reply(R"({"en":"JRB","data":{"property":{"maxUser":5},"u1":{"lock":0},"u2":{"lock":1,"id":"a"},
        "u4":{"lock":1,"id":"c"},"u5":{"lock":0},"u3x":{"lock":1},"u03":{"lock":1}}})");
    ASSERT_EQ(io->seatUsers.size(), 4u);
    EXPECT_EQ(io->seatUsers[2].userId, "c");
    EXPECT_EQ(io->seatUsers[2].seatNumber, 3);
    EXPECT_EQ(io->seatUsers[3].seatNumber, 4);
}

// An error reply empties the seats even though its data holds a usable one, and sets maxUser to 0
// while the room id stays. The listener is still told, with status 1; the 0 before it comes from
// seatRoom().
TEST_F(RoomTest, FailedOrEmptyReplyEmptiesTheSeats) {
    seatRoom(3, 1);
    reply(R"({"en":"PLAY","err":true,"data":{"property":{"maxUser":5},"u1":{"lock":1}}})");
    EXPECT_TRUE(io->seatUsers.empty());
    EXPECT_EQ(io->currentRoom.maxUser, 0);
    EXPECT_EQ(io->currentRoom.roomId, "room-1") << "other members stay";
    EXPECT_EQ(playStatuses, (std::vector<int>{0, 1}));

    seatRoom(3, 1);
    // PRR differs from PLAY here: a refusal keeps the three seats and calls no listener. The count
    // of 3 is made up of 0, 1 and the 0 from the second seatRoom().
    reply(R"({"en":"PRR","err":true,"data":{}})");
    EXPECT_EQ(io->seatUsers.size(), 3u) << "a refused private room changes nothing";
    EXPECT_EQ(playStatuses.size(), 3u);

    // The largest int as seat count, with one entry present. The work must follow the entries that
    // exist; reserving or filling a record per seat would run out of memory or time.
    reply(R"({"en":"PLAY","data":{"property":{"maxUser":2147483647},"u1":{"lock":1,"id":"x"}}})");
    EXPECT_EQ(io->seatUsers.size(), 1u) << "a huge seat count costs nothing";
}

// CR, JR and CRI have listeners of their own, while PLAY, PRR and JRB share playGameListener.
// Every reply carries the same data, so only the code can decide. A text such as "CR/0/r2/1" reads
// as listener, status, room id and number of seats.
TEST_F(RoomTest, RoomCodesReachTheirListeners) {
    std::vector<std::string> seen;
    auto record = [&](const char* name) {
        return [&seen, name](int s, SEngineIO::roomInfo room, std::vector<userInfo> seats) {
            seen.push_back(std::string(name) + "/" + std::to_string(s) + "/" + room.roomId + "/" +
                           std::to_string(seats.size()));
        };
    };
    io->createRoomListener = record("CR");
    io->joinRoomListener = record("JR");
    io->currentRoomInfoListener = record("CRI");
    // Holds the rest of the message from "data" on, with the closing brace of the outer object;
    // the loop puts the opening brace and the code in front.
    const std::string data = R"("data":{"_id":"r2","property":{"maxUser":1},"u1":{"lock":1}}})";
    for (const char* code : {"CR", "JR", "CRI", "PLAY", "PRR", "JRB"}) {
        reply(std::string("{\"en\":\"") + code + "\"," + data);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"CR/0/r2/1", "JR/0/r2/1", "CRI/0/r2/1"}));
    EXPECT_EQ(playStatuses, (std::vector<int>{0, 0, 0}));
}

// Follows the local player onto seat 2 with SR and off it again with USR, which turns the seat
// record into a watcher record.
TEST_F(RoomTest, SittingDownAndStandingUp) {
    seatRoom(3, 0);
    io->seatUsers[1] = userInfo();
    // A new record has seat number 0, so the emptied seat needs its number back before the player
    // sits down on it.
    io->seatUsers[1].seatNumber = 2;
    int subscribed = 0;
    io->subscribeRoomListener = [&](int, std::vector<userInfo> seats, rapidjson::Document&) {
        ++subscribed;
        lastSeats = seats;
    };
    reply(
        R"({"en":"SR","data":{"id":"me","un":"Ann","sno":2,"isScrb":true,"isJoin":true,"ip":"9.9.9.9","port":4000}})");
    ASSERT_EQ(subscribed, 1);
    EXPECT_EQ(lastSeats[1].userId, "me");
    EXPECT_TRUE(lastSeats[1].isOccupied);
    EXPECT_EQ(lastSeats[1].port, "4000");
    // At a table of three, seats 0 and 9 both lie outside 1 to 3. Used without a check, 0 would
    // become index -1.
    reply(R"({"en":"SR","data":{"id":"me","sno":0}})");
    reply(R"({"en":"SR","data":{"id":"me","sno":9}})");
    EXPECT_EQ(subscribed, 1) << "seat positions outside the table are ignored";
    reply(R"({"en":"SR","data":{"un":"no id"}})");
    EXPECT_EQ(subscribed, 2) << "without id or sno the lists go out unchanged";

    std::vector<int> crowns;
    io->unSubscribeRoomListener = [&](int, int crown, SEngineIO::roomInfo, std::vector<userInfo>) {
        crowns.push_back(crown);
    };
    // The seat loses its id, port and even its number, yet isJoined stays true. The record at
    // index 1 must remain in the list, or the seats after it would move down.
    reply(R"({"en":"USR","data":{"id":"me","un":"Ann","sno":2,"crown_seat":3}})");
    const userInfo& emptied = io->seatUsers[1];
    EXPECT_EQ(emptied.userId, "");
    EXPECT_EQ(emptied.port, "");
    EXPECT_EQ(emptied.seatNumber, 0);
    EXPECT_FALSE(emptied.isOccupied);
    EXPECT_TRUE(emptied.isJoined);
    ASSERT_EQ(io->watchingUsers.size(), 1u);
    EXPECT_EQ(io->watchingUsers[0].userId, "me");
    EXPECT_EQ(io->watchingUsers[0].seatNumber, 3);
    // With no data members the listener is still called, and a missing crown_seat reads as -1.
    reply(R"({"en":"USR","data":{}})");
    EXPECT_EQ(crowns, (std::vector<int>{3, -1}));
}

// The seat record changes as soon as NU is read, but the listener runs only when the queue is
// drained. It is then given the record as it stands at that moment, not a copy made on arrival, so
// a player who has already gone shows up as an empty seat.
TEST_F(RoomTest, SeatedArrivalIsDeliveredNextFrameWithTheSeatAsItIsThen) {
    seatRoom(3, 1);
    std::vector<std::pair<int, userInfo>> joins;
    io->userJoinRoomListener = [&](int, int seat, userInfo u) { joins.emplace_back(seat, u); };
    reply(R"({"en":"NU","data":{"sno":2,"id":"n2","un":"New","chips":700,"isRobot":1}})");
    EXPECT_TRUE(joins.empty()) << "deferred";
    EXPECT_EQ(io->seatUsers[1].userId, "n2");
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].first, 2);
    EXPECT_EQ(joins[0].second.userName, "New");
    EXPECT_EQ(joins[0].second.chips, 700);

    // Arrival and departure before the next frame: the listener sees the emptied seat.
    reply(R"({"en":"NU","data":{"sno":3,"id":"n3","un":"Brief"}})");
    reply(R"({"en":"RU","data":{"sno":3,"id":"n3"}})");
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[1].first, 3);
    EXPECT_EQ(joins[1].second.userId, "");

    // Neither message may queue a call: seat 7 is outside the table, and the second names no seat
    // and does not say isJoin.
    reply(R"({"en":"NU","data":{"sno":7,"id":"far"}})");
    reply(R"({"en":"NU","data":{"id":"nobody"}})");
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(joins.size(), 2u);

    // With isJoin set and no seat, the newcomer goes to the watcher list. No drain is needed, and
    // the seat passed to the listener is 0.
    reply(R"({"en":"NU","data":{"isJoin":true,"id":"w","un":"Watcher"}})");
    ASSERT_EQ(joins.size(), 3u) << "a watcher is announced at once";
    EXPECT_EQ(joins[2].first, 0);
    EXPECT_EQ(joins[2].second.seatNumber, 3);
    EXPECT_EQ(io->watchingUsers.back().userId, "w");
}

// Every member, so a comparison shows which one differs.
std::string describe(const userInfo& u) {
    // The booleans are joined as digits, 0 or 1, and the other members are parted by bars. A
    // member added to userInfo has to be added here too, or the comparisons below will not notice
    // it.
    return u.userName + "|" + u.userId + "|" + u.ip + "|" + u.port + "|" + u.rtype + "|" +
           u.status + "|" + std::to_string(u.isSubscriber) + std::to_string(u.isJoined) +
           std::to_string(u.isPacked) + std::to_string(u.isOccupied) + std::to_string(u.isBlind) +
           std::to_string(u.isChaal) + "|" + std::to_string(u.seatNumber) + "|" +
           std::to_string(u.chips) + "|" + std::to_string(u.blindCount) + "|" +
           std::to_string(u.isRobot);
}

// Compares whole records instead of single fields, so that any member left behind by a leaver is
// found. Seat 2 is emptied by RU and must equal a new record; seat 3 is emptied by USR and may
// differ from one only in isJoined.
TEST_F(RoomTest, AnEmptiedSeatKeepsNothingOfItsLastOccupant) {
    seatRoom(3, 1);
    for (int seat : {2, 3}) {
        userInfo& record = io->seatUsers[seat - 1];
        record = userInfo(900, 4, true, false, "C", "playing", "P", "p" + std::to_string(seat),
                          true, true, true, "1.2.3.4", "3001", seat, 1);
        // A new record starts with isPacked true, so false is the value that would show up as a
        // leftover.
        record.isPacked = false;
    }
    reply(R"({"en":"RU","data":{"sno":2,"id":"p2"}})");
    reply(R"({"en":"USR","data":{"sno":3,"id":"p3"}})");
    userInfo left;
    userInfo stoodUp;
    stoodUp.isJoined = true;  // standing up keeps the joined mark on the seat
    EXPECT_EQ(describe(io->seatUsers[1]), describe(left));
    EXPECT_EQ(describe(io->seatUsers[2]), describe(stoodUp));

    // The emptied record has seat number 0 by now, so the seat must be found by its position. The
    // message gives no chips, isRobot or status, and these have to read as in a new record.
    reply(R"({"en":"SR","data":{"sno":2,"id":"n","un":"New","isScrb":true,"isJoin":true}})");
    const userInfo& sitter = io->seatUsers[1];
    EXPECT_EQ(sitter.chips, 0) << "nothing of the leaver reaches the next sitter";
    EXPECT_EQ(sitter.isRobot, 0);
    EXPECT_EQ(sitter.status, "");
}

// A queued arrival belongs to the room it was announced in. The first NU is delivered as usual,
// which proves that the listener works; after that each way of leaving comes between the arrival
// and the drain, and the list must stay as it was.
TEST_F(RoomTest, ADeferredArrivalOfARoomLeftSinceIsDropped) {
    seatRoom(3, 1);
    std::vector<std::string> joins;
    io->userJoinRoomListener = [&](int, int seat, userInfo u) {
        joins.push_back(std::to_string(seat) + u.userId);
    };
    io->switchRoomListener = [](int, std::string) {};
    reply(R"({"en":"NU","data":{"sno":2,"id":"n2"}})");
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(joins, std::vector<std::string>{"2n2"});

    // Seat 2 of the new room is taken on purpose: a call that was not dropped would find that
    // player there and add "2there" to the list. The PLAY case comes when r9 is already the
    // current room, so comparing room ids would not be enough to drop the arrival.
    const std::string otherRoom =
        R"("data":{"_id":"r9","property":{"maxUser":2},"u1":{"lock":1,"id":"me"},"u2":{"lock":1,"id":"there"}}})";
    const std::string leaves[] = {
        R"({"en":"SWITCH","msg":"moved",)" + otherRoom,
        R"({"en":"PLAY",)" + otherRoom,
        R"({"en":"RU","data":{"sno":1,"id":"me"}})",
    };
    for (const std::string& leave : leaves) {
        SCOPED_TRACE(leave);
        reply(R"({"en":"NU","data":{"sno":2,"id":"n3"}})");
        reply(leave);
        engine::MainThreadQueue::instance().drain();
        EXPECT_EQ(joins, std::vector<std::string>{"2n2"});
    }
}

// Covers RU for a seated player, for watchers and for somebody who is neither. The same id stands
// twice among the watchers, and p2 is both seated and watching, so the test shows how many calls
// each departure makes.
TEST_F(RoomTest, LeavingSeatsAndWatchers) {
    seatRoom(3, 1);
    io->watchingUsers = {userInfo(), userInfo(), userInfo()};
    io->watchingUsers[0].userId = "w";
    io->watchingUsers[1].userId = "p2";
    io->watchingUsers[2].userId = "w";
    struct Left {
        int win, seat;
        userInfo user;
        std::string reason;
        int crown;
    };
    std::vector<Left> left;
    io->userLeftRoomListener = [&](int, int win, int seat, userInfo u, std::string r, int c) {
        left.push_back({win, seat, u, r, c});
    };
    // One call for p2, although two records go. The listener gets the player as seated before,
    // while the seat itself is already empty when the test looks at it.
    reply(R"({"en":"RU","data":{"sno":2,"id":"p2","rtype":"switch","winC":3,"crown_seat":1}})");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].user.userId, "p2");
    EXPECT_EQ(left[0].seat, 2);
    EXPECT_EQ(left[0].win, 3);
    EXPECT_EQ(left[0].reason, "switch");
    EXPECT_EQ(left[0].crown, 1);
    EXPECT_EQ(io->seatUsers[1].userId, "");
    EXPECT_FALSE(io->seatUsers[1].isOccupied);
    EXPECT_EQ(io->watchingUsers.size(), 2u) << "the watcher record of the leaver goes too";

    // Seat -1 stands for a watcher. Both records of w are removed with a call for each, which
    // brings the total from 1 to 3.
    reply(R"({"en":"RU","data":{"sno":-1,"id":"w"}})");
    ASSERT_EQ(left.size(), 3u) << "one call per removed watcher";
    EXPECT_EQ(left[1].seat, -1);
    EXPECT_EQ(left[2].crown, -1);
    EXPECT_TRUE(io->watchingUsers.empty());

    // None of these four may call the listener: an unknown watcher, a seat beyond the table, seat
    // 0, and a seated player's id without a seat number.
    reply(R"({"en":"RU","data":{"sno":-1,"id":"not watching"}})");
    reply(R"({"en":"RU","data":{"sno":9,"id":"x"}})");
    reply(R"({"en":"RU","data":{"sno":0}})");
    reply(R"({"en":"RU","data":{"id":"p1"}})");
    EXPECT_EQ(left.size(), 3u);
}

// A switch that succeeds informs two listeners: the switch listener with the text, and
// playGameListener with the new room. The watchers of the old room must be gone by the time the
// first one runs, which is checked inside it.
TEST_F(RoomTest, SwitchClearsWatchersThenReadsTheNewRoom) {
    seatRoom(2, 1);
    io->watchingUsers.resize(2);
    std::vector<std::string> texts;
    io->switchRoomListener = [&](int s, std::string t) {
        texts.push_back(std::to_string(s) + t);
        EXPECT_TRUE(io->watchingUsers.empty());
    };
    reply(
        R"({"en":"SWITCH","msg":"moved","data":{"_id":"r9","property":{"maxUser":1},"u1":{"lock":1,"id":"me"}}})");
    EXPECT_EQ(texts, std::vector<std::string>{"0moved"});
    EXPECT_EQ(io->currentRoom.roomId, "r9");
    EXPECT_EQ(playStatuses.back(), 0);
    EXPECT_EQ(playStatuses.size(), 2u);
    // On an error the listener gets status 1 and an empty text, not "full", and playGameListener
    // is not called again.
    reply(R"({"en":"SWITCH","err":true,"msg":"full"})");
    EXPECT_EQ(texts, (std::vector<std::string>{"0moved", "1"}));
    EXPECT_EQ(playStatuses.size(), 2u);
}

// The same members are filtered in two ways. A room reply drops tnumber along with the size, the
// timer and the counter, while GRP keeps it as "7". CRP filters both the old and the new set, and
// looks up the player by id to pass the whole record.
TEST_F(RoomTest, PropertiesOfRoomReplyGrpAndCrp) {
    const std::string members =
        R"({"maxUser":5,"turnTimer":20,"tnumber":7,"scnt":1,"theme":"gold"})";
    reply(R"({"en":"PLAY","data":{"property":)" + members + "}}");
    EXPECT_EQ(io->currentRoom.properties, (SEngineIO::Properties{{"theme", "gold"}}));

    int grp = 0;
    io->roomPropertyListener = [&](int, SEngineIO::roomInfo room) {
        ++grp;
        EXPECT_EQ(room.properties, (SEngineIO::Properties{{"theme", "gold"}, {"tnumber", "7"}}));
    };
    // Here the members are the data object itself; in the PLAY reply above they sit one level
    // deeper, under "property".
    reply(R"({"en":"GRP","data":)" + members + "}");
    EXPECT_EQ(grp, 1);

    seatRoom(2, 1);
    bool changed = false;
    io->roomPropertyChangedListener = [&](int, SEngineIO::Properties before,
                                          SEngineIO::Properties after, userInfo who) {
        changed = true;
        EXPECT_EQ(before, (SEngineIO::Properties{{"theme", "gold"}}));
        EXPECT_EQ(after, (SEngineIO::Properties{{"theme", "red"}}));
        EXPECT_EQ(who.userName, "P2");
    };
    reply(
        R"({"en":"CRP","data":{"id":"p2","oldProperty":{"theme":"gold","cnt":1},"changedProperty":{"theme":"red","maxUser":4}}})");
    EXPECT_TRUE(changed);
    reply(R"({"en":"CRP","data":{"changedProperty":{}}})");  // no oldProperty: nothing
}

// getLocalUserInfo finds seated players and watchers alike. For an unknown id it gives a new
// record holding just that id, so callers must look at isOccupied or the seat number to tell
// whether the player is there. getIndexAtVector turns a seat number into an index, 3 into 2, and
// gives -1 when there is no match, also for an empty list.
TEST_F(RoomTest, LookupsBySeatAndId) {
    seatRoom(3, 2);
    io->watchingUsers.push_back(userInfo());
    io->watchingUsers.back().userId = "w";
    EXPECT_EQ(io->getLocalUserInfo("me").seatNumber, 2);
    EXPECT_EQ(io->getLocalUserInfo("w").userId, "w");
    const userInfo stranger = io->getLocalUserInfo("stranger");
    EXPECT_EQ(stranger.userId, "stranger");
    EXPECT_EQ(stranger.seatNumber, 0);
    EXPECT_FALSE(stranger.isOccupied);
    EXPECT_TRUE(stranger.isPacked);
    EXPECT_TRUE(stranger.isBlind);
    EXPECT_EQ(SEngineIO::getIndexAtVector(io->seatUsers, 3), 2);
    EXPECT_EQ(SEngineIO::getIndexAtVector(io->seatUsers, 4), -1);
    EXPECT_EQ(SEngineIO::getIndexAtVector({}, 0), -1);
}

}  // namespace
