// Server texts through decrypt, parse and dispatch with every listener slot filled.
// The first byte picks the form of the input:
//   0: the bytes are the received "res" text itself (Base64, cipher and JSON all untrusted);
//   1: the bytes are a plain JSON text, encrypted well, so parsing and dispatch see it;
//   else: the bytes drive a generator of well-formed messages for every code with random
//         members and types, encrypted well.
// The session model must stay whole: every listener copies and reads what it receives.
// Two seeds nest far past the 64 levels a message may have (about 200 KB of brackets); the
// "options" file beside them raises -max_len so inputs of that size are explored.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/services/FileUtils.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"
#include "net/SEngineIO.h"
#include "tests/support/NetTestSettings.h"

namespace {

using userInfo = SEngineIO::userInfo;

// Values for "en", picked by one input byte modulo the table's 57 entries: byte 60 gives index 3,
// DELETE_SELF. "PT" and "pt" are separate entries that differ only in case, so neither is a
// duplicate to drop. Adding, removing or reordering entries changes what a saved input generates.
const char* const kCodes[] = {"SIGNUP",
                              "UUI",
                              "GUI",
                              "DELETE_SELF",
                              "TOP_USER",
                              "GI",
                              "LP",
                              "RWB",
                              "CR",
                              "JR",
                              "JRB",
                              "PLAY",
                              "PRR",
                              "CRI",
                              "SR",
                              "USR",
                              "NU",
                              "RU",
                              "SWITCH",
                              "GRP",
                              "CRP",
                              "TUI",
                              "GRUI",
                              "STARTGAME",
                              "STOPGAME",
                              "GS",
                              "SM",
                              "PACK",
                              "SHOW_CARD",
                              "SIDE_SHOW_REQUEST_PROCESS",
                              "DT",
                              "GLM",
                              "PT",
                              "CB",
                              "TC",
                              "WIN",
                              "SIDE_SHOW_REQUEST",
                              "SIDE_SHOW_CARD",
                              "SHOW_CARD_INFO",
                              "UC",
                              "TUC",
                              "SENDCHAT",
                              "SENDMSG",
                              "SENDOPER",
                              "SENDCHATD",
                              "SENDMSGD",
                              "SENDOPERD",
                              "SEND_GIFTS",
                              "SEND_GIFTS_INFO",
                              "SNTF",
                              "GN",
                              "DN",
                              "GFI",
                              "OFN",
                              "PN",
                              "pt",
                              "LI"};

// Member names for generated objects, one byte modulo 50. Order matters for the first ten, "en" to
// "chips": appendValue also uses them as string values, so a new name placed among them changes
// both uses. No entry holds a quote or a backslash, which lets the generator write them without
// escaping.
const char* const kKeys[] = {"en",          "err",
                             "data",        "msg",
                             "_id",         "id",
                             "un",          "sno",
                             "lock",        "chips",
                             "port",        "ip",
                             "isScrb",      "isJoin",
                             "blind",       "chal",
                             "bcnt",        "isRobot",
                             "rtype",       "status",
                             "property",    "maxUser",
                             "turnTimer",   "tnumber",
                             "join",        "u1",
                             "u2",          "u3",
                             "u4",          "u5",
                             "u0",          "u6",
                             "gst",         "cturn",
                             "crown_seat",  "winC",
                             "pack",        "timeToStart",
                             "ms",          "type",
                             "senderId",    "nid",
                             "receiverId",  "on_off",
                             "oldProperty", "changedProperty",
                             "uname",       "pushid",
                             "autopack",    "usercount"};

// A forward-only cursor over the fuzzer's bytes. It borrows the buffer, so it must not outlive the
// call that received it.
class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool empty() const { return _pos >= _size; }
    // Past the end this yields 0 for good instead of failing. Zero means an empty object, an empty
    // array or null to the generator, so a message begun on the last byte still closes as valid
    // JSON and the recursion ends.
    uint8_t next() { return empty() ? 0 : _data[_pos++]; }

  private:
    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
};

// Declared ahead because objects and values call each other.
void appendValue(Bytes& in, std::string& out, int depth);

// Writes 0 to 7 members. Keys are drawn independently, so one object may hold the same key twice,
// and the reader has to cope with that as well as with missing ones.
void appendObject(Bytes& in, std::string& out, int depth) {
    out += '{';
    const int count = in.next() % 8;
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        out += '"';
        out += kKeys[in.next() % (sizeof kKeys / sizeof *kKeys)];
        out += "\":";
        // Members sit one level deeper than their object; this step is what finally brings
        // appendValue to its depth limit.
        appendValue(in, out, depth + 1);
    }
    out += '}';
}

// Writes one JSON value of a type chosen by the next byte, whatever key it belongs to, so a member
// read as a number may arrive as a string, an array or null.
void appendValue(Bytes& in, std::string& out, int depth) {
    const uint8_t kind = in.next();
    // Beyond depth 4 the modulus drops from 8 to 6, which leaves out objects and arrays and so
    // bounds the nesting. Byte 7 opens an array at depth 4, but at depth 5 it becomes 7 % 6 = 1, a
    // boolean. Containers can thus open at depths 0 to 4 only, far below the parser's limit.
    switch (depth > 4 ? kind % 6 : kind % 8) {
        case 0:
            out += "null";
            break;
        case 1:
            // The bit worth 8 plays no part in kind % 8, so it is free to choose the boolean: byte
            // 1 gives false and byte 9 gives true.
            out += (kind & 8) ? "true" : "false";
            break;
        case 2:
            // One byte maps to -2 to 253: small counts and seat numbers, negative ones, and ones
            // far beyond any seat of a five-player table.
            out += std::to_string(static_cast<int>(in.next()) - 2);
            break;
        case 3: {
            // Numbers at or past the edges of the usual types: both ends of a 32-bit int, 2 to the
            // power 32, a double near its maximum, fractions, and an integer too large for 64
            // bits. They test the code that narrows a JSON number to an int.
            const char* extremes[] = {"2147483647", "-2147483648", "4294967296",          "1e308",
                                      "-0.5",       "3.75",        "99999999999999999999"};
            out += extremes[in.next() % 7];
            break;
        }
        case 4:
            out += "\"" + std::string(kKeys[in.next() % 10]) + "\"";
            break;
        case 5:
            out += "\"NORMAL\"";
            break;
        case 6:
            // Depth goes through unchanged because appendObject adds the level for its members.
            // Objects and arrays therefore cost one level each.
            appendObject(in, out, depth);
            break;
        // Kind 7, an array of 0 to 4 values. Each element draws its own type, so mixed arrays are
        // common.
        default: {
            out += '[';
            const int count = in.next() % 5;
            for (int i = 0; i < count; ++i) {
                if (i) out += ',';
                appendValue(in, out, depth + 1);
            }
            out += ']';
        }
    }
}

// Builds one full message and takes at least one byte while any remain, which the caller's loop
// relies on to end. Bytes 3, 1, 0 give {"en":"DELETE_SELF","err":true,"msg":"m","data":null}. The
// "data" value may be of any type, not just an object.
std::string generatedMessage(Bytes& in) {
    std::string out = "{\"en\":\"";
    out += kCodes[in.next() % (sizeof kCodes / sizeof *kCodes)];
    out += "\"";
    if (in.next() & 1) out += ",\"err\":true";
    out += ",\"msg\":\"m\",\"data\":";
    appendValue(in, out, 0);
    out += '}';
    return out;
}

// The volatile sink forces the reads to happen; without it the compiler could drop them, and a
// sanitizer would have no access to a dangling or uninitialised member to report.
void touch(const userInfo& u) {
    volatile size_t sink = u.userName.size() + u.userId.size() + u.port.size() + u.seatNumber;
    (void)sink;
}

void touch(const std::vector<userInfo>& users) {
    for (const auto& u : users)
        touch(u);
}

void touch(rapidjson::Document& d) {
    volatile bool sink = d.IsObject();
    (void)sink;
}

// The one client session all inputs share. The socket fake is a member, so it exists before the
// constructor body starts any network code.
struct Harness {
    engine::network::FakeSocketIO sockets;
    SEngineIO* io;

    // The order counts: settings are given before the instance is fetched, listeners are filled
    // before the first message can reach them, and the connect event needs the client that
    // connectAsFB opened. The closing SIGNUP reply gives the session the id "me", which seatTable
    // then seats.
    Harness() {
        SEngineIO::start(netTestSettings());
        engine::FileUtils::getInstance().setWritablePath("/tmp/zarnovi_fuzz_net/");
        io = SEngineIO::getInstance();
        fillListeners();
        io->connectAsFB("Fuzz", "-", "t", "fb");
        sockets.last()->injectConnect();
        inject("{\"en\":\"SIGNUP\",\"data\":{\"_id\":\"me\",\"chips\":1}}");
    }

    // Each input starts from a known table, so seat events meet seats.
    void seatTable() {
        // Users left by the previous input would otherwise mix with the new table and make a
        // result depend on earlier inputs.
        io->watchingUsers.clear();
        inject(
            "{\"en\":\"PLAY\",\"data\":{\"property\":{\"maxUser\":5},\"u1\":{\"lock\":1,"
            "\"id\":\"me\"},\"u2\":{\"lock\":1,\"id\":\"p2\"},\"u3\":{\"lock\":0}}}");
    }

    // Encrypts the text before delivery, so it gets through decryption intact and the fuzzer
    // spends its effort on parsing and dispatch.
    void inject(const std::string& plain) {
        sockets.last()->injectEvent("res", io->encryptClientString(plain));
    }

    // Gives every slot a handler that uses its arguments, one shared lambda for each signature.
    // Parameters taken by value make the callback own its strings and vectors, as a real screen's
    // handler would.
    void fillListeners() {
        auto doc = [](int, rapidjson::Document& d) { touch(d); };
        auto status = [](int) {};
        auto text = [](int, std::string t) {
            volatile size_t n = t.size();
            (void)n;
        };
        auto room = [](int, SEngineIO::roomInfo r, std::vector<userInfo> s) {
            touch(s);
            volatile size_t n = r.properties.size();
            (void)n;
        };
        auto sender = [](int, userInfo u, std::string) { touch(u); };
        SEngineIO& e = *io;
        // The braced list deduces a single pointer type, so a listener whose signature differs
        // from its neighbours does not compile here and must go to its own group.
        for (auto* slot : {&e.signupListener,
                           &e.deleteSelfListener,
                           &e.userChipsCutListener,
                           &e.friendRequestListener,
                           &e.tournamentUserChipsCutListener,
                           &e.sendGiftListener,
                           &e.giftInfoListener,
                           &e.sendGiftInfoListener,
                           &e.sideShowProcessListener,
                           &e.dealerTipListener,
                           &e.levelUpListener,
                           &e.topUserInfoListener,
                           &e.tableUserInfoListener,
                           &e.sideShowRequestListener,
                           &e.collectBootListener,
                           &e.playerTableCardListener,
                           &e.gameWinListener,
                           &e.playerTurnListener,
                           &e.playerMoveListener,
                           &e.showCardListener,
                           &e.sideShowCardListener,
                           &e.showCardInfoListener}) {
            *slot = doc;
        }
        for (auto* slot :
             {&e.disconnectUserListener, &e.sendChatDoneListener, &e.sendMsgDoneListener,
              &e.sendOperDoneListener, &e.sendPrivateChatDoneListener,
              &e.sendPrivateMsgDoneListener, &e.sendPrivateOperDoneListener, &e.internetOffListener,
              &e.receivedErrorListener, &e.stopGameListener, &e.sendNotificationListener,
              &e.deleteNotificationListener}) {
            *slot = status;
        }
        for (auto* slot :
             {&e.photoUploadedListener, &e.rewardVideoBonusListener, &e.updateUserInfoListener,
              &e.switchRoomListener, &e.startGameListener}) {
            *slot = text;
        }
        for (auto* slot : {&e.createRoomListener, &e.joinRoomListener, &e.currentRoomInfoListener,
                           &e.joinRoomWithRoomIDListener}) {
            *slot = room;
        }
        for (auto* slot : {&e.chatReceivedListener, &e.msgReceivedListener, &e.operReceivedListener,
                           &e.privateChatReceivedListener, &e.privateMsgReceivedListener,
                           &e.privateOperReceivedListener}) {
            *slot = sender;
        }
        e.giftPhotoDownloadedListener = [](int, SEngineIO::PhotoTexture, SEngineIO::PhotoFailure) {
        };
        e.photoDownloadedListener = [](int, std::string, SEngineIO::PhotoTexture,
                                       SEngineIO::PhotoFailure) {};
        e.unSubscribeRoomListener = [](int, int, SEngineIO::roomInfo, std::vector<userInfo> s) {
            touch(s);
        };
        e.playGameListener = [](int, std::vector<userInfo> s, rapidjson::Document& d) {
            touch(s);
            touch(d);
        };
        // Copies the handler assigned just above, so this line has to stay below that assignment.
        e.subscribeRoomListener = e.playGameListener;
        e.userJoinRoomListener = [](int, int, userInfo u) { touch(u); };
        e.userLeftRoomListener = [](int, int, int, userInfo u, std::string, int) { touch(u); };
        e.roomPropertyListener = [](int, SEngineIO::roomInfo) {};
        e.roomPropertyChangedListener = [](int, SEngineIO::Properties, SEngineIO::Properties,
                                           userInfo u) { touch(u); };
        e.userPackListener = [](int, userInfo u) { touch(u); };
        e.lastMovesListener = [](int, std::vector<SEngineIO::lastMoveData> m) {
            for (const auto& move : m)
                touch(move.user);
        };
        e.getUserInfoListener = [](int, SEngineIO::userData) {};
        e.roomUserInfoListener = [](int, SEngineIO::userData) {};
        e.friendInfoListener = [](int, std::vector<std::string>) {};
        e.getNotificationListener = [](int, std::vector<SEngineIO::notificationData>) {};
        e.onlineFriendListener = [](int, std::string, std::string, int) {};
        e.gameStartListener = [](int, double) {};
    }
};

}  // namespace

// The harness is built on the first call and never deleted, which avoids a full sign-in for each
// input and any teardown at exit. Session state outside the table can therefore carry over from
// one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness();
    // An empty input has no byte to choose the form, and size - 1 below would wrap around.
    if (size == 0) return 0;
    harness->seatTable();
    Bytes in(data + 1, size - 1);
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Remainders 2 and 3 both reach the generator, so half of the first-byte values go to
    // well-formed messages.
    switch (data[0] % 4) {
        case 0:
            // Goes round inject on purpose: encrypting here would hide the decryption code from
            // malformed text.
            harness->sockets.last()->injectEvent("res", rest);
            break;
        case 1:
            harness->inject(rest);
            break;
        default:
            // One input can send many messages, so later ones meet the state earlier ones left,
            // such as a user leaving a seat just filled. An input of one byte sends none.
            while (!in.empty())
                harness->inject(generatedMessage(in));
    }
    // Runs the work this input queued for the main thread now, so a crash in it is reported
    // against the right input.
    engine::MainThreadQueue::instance().drain();
    return 0;
}
