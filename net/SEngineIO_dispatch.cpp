/*
 * Turns an incoming server text into one listener call. onResponse decrypts the text, checks and
 * parses it, reads the code in "en" and the failure flag in "err", then looks the code up in the
 * table built by handlers. An entry either hands the message straight to a listener or calls a
 * member function that first updates the room, seat or user state. The status travelling along is
 * 0 for success and 1 for an error, and each entry decides whether failures go further. The parsed
 * message belongs to onResponse, so handlers only borrow it for the length of the call.
 */
#include "engine/services/JsonNesting.h"
#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"

namespace {

// The readable text sits in "msg" beside "en" and "err", not inside "data". Only the entries that
// hand over text instead of the whole message use this.
std::string topMessage(const rapidjson::Document& message) {
    return json::asString(json::member(message, "msg"));
}

}  // namespace

// Every check that fails ends in a plain return, so text that cannot be read or a message with an
// unknown code reaches no listener and leaves the engine's state as it was.
void SEngineIO::onResponse(SIOClient*, const std::string& text) {
    const std::string plain = decryptServerString(text);
    // JSON text never holds a raw NUL; the parser would take one for the end of the text.
    if (plain.empty() || plain.find('\0') != std::string::npos) return;
    // Has to come before Parse: rapidjson's default parser recurses for each nested array or
    // object, so very deep text could use up the stack.
    if (!engine::jsonNestingWithin(plain)) return;
    Document message;
    // Copies every string into the document, so a listener may keep the message (CopyFrom,
    // Swap) after its handler returns.
    message.Parse(plain.data(), plain.size());
    // The parse error is tested first, and the object test must hold before members are looked up
    // by name; a bare array or number is valid JSON but carries no code.
    if (message.HasParseError() || !message.IsObject()) return;
    const json::Value* code = json::member(message, "en");
    if (!code || !code->IsString()) return;
    // Folds the flag into the two values handlers compare against: a message with "err" true
    // arrives as status 1, one with "err" false as status 0.
    const int status = json::asBool(json::member(message, "err")) ? 1 : 0;
    const auto& table = handlers();
    const auto handler = table.find(json::asString(code));
    if (handler != table.end()) handler->second(*this, status, message);
}

void SEngineIO::forward(const DocumentListener& listener, int status, Document& message,
                        bool successOnly) {
    // With successOnly set, status 1 stops here and the listener hears nothing; without it the
    // listener gets the status and must check it itself.
    if (successOnly && status != 0) return;
    call(listener, status, message);
}

// One entry per server code; the code is matched exactly, case included.
const std::map<std::string, SEngineIO::Handler>& SEngineIO::handlers() {
    using D = Document;
    // Handlers that pass the whole message on; the flag drops failures.
#define FORWARD(slot, successOnly) \
    [](SEngineIO& e, int s, D& m) { e.forward(e.slot, s, m, successOnly); }
// Passes failures on too, since callRoomEvent has its own path for a status other than 0. The code
// is repeated as an argument because callRoomEvent chooses the listener by it.
#define ROOM(code) [](SEngineIO& e, int s, D& m) { e.callRoomEvent(s, code, m); }
#define SENT(code) [](SEngineIO& e, int s, D& m) { e.sendEventCall(s, code, m); }
#define RECEIVED(code) [](SEngineIO& e, int s, D& m) { e.reciveEventCall(s, code, m); }
// Tests only that "data" is present and then passes the status alone, so the listener never sees
// the content.
#define WHEN_DATA(slot)                            \
    [](SEngineIO& e, int s, D& m) {                \
        if (json::has(m, "data")) call(e.slot, s); \
    }
    // Built once, on the first call, and shared afterwards. The lambdas capture nothing and name
    // the listener through the engine passed in, so a listener replaced later is picked up by the
    // next message. If a code were entered twice, std::map would keep the first entry and silently
    // ignore the second.
    static const std::map<std::string, Handler> table = {
        {"SIGNUP", [](SEngineIO& e, int s, D& m) { e.signupEventCall(s, m); }},
        {"UUI",
         [](SEngineIO& e, int s, D& m) { call(e.updateUserInfoListener, s, topMessage(m)); }},
        {"GUI", [](SEngineIO& e, int s, D& m) { e.getUserInfoEventCall(s, m); }},
        {"DELETE_SELF", FORWARD(deleteSelfListener, false)},
        {"TOP_USER", FORWARD(topUserInfoListener, true)},
        {"GI", FORWARD(giftInfoListener, true)},
        {"LP", FORWARD(levelUpListener, true)},
        {"RWB",
         [](SEngineIO& e, int s, D& m) {
             // A failed bonus is dropped here. On success the text comes from "msg" inside "data",
             // unlike topMessage, which reads the outer one.
             if (s != 0) return;
             call(e.rewardVideoBonusListener, 0,
                  json::asString(json::member(json::member(m, "data"), "msg")));
         }},
        {"CR", ROOM("CR")},
        {"JR", ROOM("JR")},
        {"JRB", ROOM("JRB")},
        {"PLAY", ROOM("PLAY")},
        {"PRR",
         [](SEngineIO& e, int s, D& m) {
             // Unlike the ROOM entries, a failure stops here, so it neither empties the seats nor
             // counts as a new room visit.
             if (s == 0) e.callRoomEvent(s, "PRR", m);
         }},
        {"CRI", ROOM("CRI")},
        {"SR", [](SEngineIO& e, int s, D& m) { e.subscribeRoomEventCall(s, m); }},
        {"USR", [](SEngineIO& e, int s, D& m) { e.unSubscribeRoomEventCall(s, m); }},
        {"NU", [](SEngineIO& e, int s, D& m) { e.newUserJoinEventCall(s, m); }},
        {"RU", [](SEngineIO& e, int s, D& m) { e.removeUserEventCall(s, m); }},
        {"SWITCH", [](SEngineIO& e, int s, D& m) { e.switchRoomEventCall(s, m); }},
        {"GRP", [](SEngineIO& e, int s, D& m) { e.getRoomPropertyEventCall(s, m); }},
        {"CRP", [](SEngineIO& e, int s, D& m) { e.changeRoomPropertyEventCall(s, m); }},
        {"TUI", FORWARD(tableUserInfoListener, true)},
        {"GRUI",
         [](SEngineIO& e, int s, D& m) {
             if (json::has(m, "data")) call(e.roomUserInfoListener, s, e.roomUserData);
         }},
        {"STARTGAME",
         [](SEngineIO& e, int s, D& m) { call(e.startGameListener, s, topMessage(m)); }},
        {"STOPGAME", WHEN_DATA(stopGameListener)},
        {"GS", [](SEngineIO& e, int s, D& m) { e.gameStartEventCall(s, m); }},
        {"SM", FORWARD(playerMoveListener, false)},
        {"PACK", [](SEngineIO& e, int s, D& m) { e.userPackEventCall(s, m); }},
        {"SHOW_CARD", FORWARD(showCardListener, false)},
        {"SIDE_SHOW_REQUEST_PROCESS", FORWARD(sideShowProcessListener, true)},
        {"DT", FORWARD(dealerTipListener, true)},
        {"GLM", [](SEngineIO& e, int s, D& m) { e.getLastMovesEventCall(s, m); }},
        {"PT", FORWARD(playerTurnListener, false)},
        {"CB", FORWARD(collectBootListener, false)},
        {"TC", FORWARD(playerTableCardListener, false)},
        {"WIN", FORWARD(gameWinListener, false)},
        {"SIDE_SHOW_REQUEST", FORWARD(sideShowRequestListener, false)},
        {"SIDE_SHOW_CARD", FORWARD(sideShowCardListener, false)},
        {"SHOW_CARD_INFO", FORWARD(showCardInfoListener, false)},
        {"UC", FORWARD(userChipsCutListener, false)},
        {"TUC", FORWARD(tournamentUserChipsCutListener, false)},
        {"SENDCHAT", RECEIVED("SENDCHAT")},
        {"SENDMSG", RECEIVED("SENDMSG")},
        {"SENDOPER", RECEIVED("SENDOPER")},
        {"SENDCHATD", SENT("SENDCHATD")},
        {"SENDMSGD", SENT("SENDMSGD")},
        {"SENDOPERD", SENT("SENDOPERD")},
        {"SEND_GIFTS", FORWARD(sendGiftListener, false)},
        {"SEND_GIFTS_INFO", FORWARD(sendGiftInfoListener, true)},
        {"SNTF", WHEN_DATA(sendNotificationListener)},
        {"GN", [](SEngineIO& e, int s, D& m) { e.getNotificationEventCall(s, m); }},
        {"DN", WHEN_DATA(deleteNotificationListener)},
        {"GFI", [](SEngineIO& e, int s, D& m) { e.getFriendInfoEventCall(s, m); }},
        {"OFN", [](SEngineIO& e, int s, D& m) { e.onlineFriendNotificationEventCall(s, m); }},
        {"PN", FORWARD(friendRequestListener, true)},
    };
#undef FORWARD
#undef ROOM
#undef SENT
#undef RECEIVED
#undef WHEN_DATA
    return table;
}
