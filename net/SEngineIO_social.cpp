/*
 * Builds the outgoing text, gift and friend requests and turns the matching server messages into
 * listener calls. An outgoing method does nothing unless isSignedUp() holds; otherwise it hands
 * send an event name and the data as JSON text. An incoming handler gets the status and the parsed
 * message, looks up "data" in it and passes the fields it reads, with the status, to a listener.
 * Without "data" the handlers return silently, except the one for online friends, which reports
 * placeholder values. The lists notifications and friendIdList are members that their replies
 * refill before the listener sees them.
 */
#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"
#include "net/detail/WireData.h"

namespace {

// Public texts pass an empty receiverId, so the key is sent either way and "type" alone separates
// the two groups. The room id is read from currentRoom at the moment of the call, so a text
// belongs to whichever room is current then.
wire::Data textData(const SEngineIO& engine, const std::string& text, const std::string& receiverId,
                    bool isPrivate) {
    return {{"msg", wire::text(text)},
            {"receiverId", wire::text(receiverId)},
            {"roomId", wire::text(engine.currentRoom.roomId)},
            {"type", wire::text(isPrivate ? "PRIVATE" : "NORMAL")}};
}

// The text events carry their group in "type"; anything but these two is dropped.
bool readGroup(const json::Value* data, bool& isPrivate) {
    // Only the presence of "msg" is tested here, not its type: a "msg" that is a number passes and
    // later reads as empty text. A null data pointer also ends here, because json::has accepts
    // one.
    if (!json::has(data, "msg")) return false;
    const json::Value* type = json::member(data, "type");
    if (!type) return false;
    // A "type" that is not a string reads as empty, matches neither group and is dropped like an
    // unknown name. isPrivate is written even then, so it means something only when the result is
    // true.
    const std::string group = json::asString(type);
    isPrivate = group == "PRIVATE";
    return isPrivate || group == "NORMAL";
}

}  // namespace

void SEngineIO::sendChat(std::string text) {
    if (isSignedUp()) send("SENDCHAT", wire::dataText(textData(*this, text, "", false)));
}

void SEngineIO::sendPrivateChat(std::string receiverId, std::string text) {
    if (isSignedUp()) send("SENDCHAT", wire::dataText(textData(*this, text, receiverId, true)));
}

void SEngineIO::sendMsg(std::string text) {
    if (isSignedUp()) send("SENDMSG", wire::dataText(textData(*this, text, "", false)));
}

void SEngineIO::sendPrivateMsg(std::string receiverId, std::string text) {
    if (isSignedUp()) send("SENDMSG", wire::dataText(textData(*this, text, receiverId, true)));
}

void SEngineIO::sendOper(std::string operation, std::string text) {
    if (!isSignedUp()) return;
    wire::Data data = textData(*this, text, "", false);
    // Adds a fifth member to the shared four. The sorted map places it by name, so it is written
    // between "msg" and "receiverId" whatever the order of insertion.
    data["oper"] = wire::text(operation);
    send("SENDOPER", wire::dataText(std::move(data)));
}

void SEngineIO::sendPrivateOper(std::string receiverId, std::string text) {
    if (isSignedUp()) send("SENDOPER", wire::dataText(textData(*this, text, receiverId, true)));
}

void SEngineIO::sendGift(std::string giftId, std::string sendTo) {
    if (!isSignedUp()) return;
    send("SEND_GIFTS",
         wire::dataText({{"gift_id", wire::text(giftId)}, {"send_to", wire::text(sendTo)}}));
}

void SEngineIO::sendNotificationToFriend(std::string friendId, std::string text) {
    if (!isSignedUp()) return;
    // The text is nested as a JSON object, not as serialized text: for friend "7" and text "hi"
    // the data is {"frndid":"7","property":{"msg":"hi"}}.
    wire::Data property{{"msg", wire::text(text)}};
    send("SNTF", wire::dataText(
                     {{"frndid", wire::text(friendId)}, {"property", picojson::value(property)}}));
}

void SEngineIO::getNotification() {
    // The second argument is JSON text, so a request without fields passes an empty object rather
    // than an empty string.
    if (isSignedUp()) send("GN", "{}");
}

void SEngineIO::deleteNotification(std::string notificationId) {
    if (isSignedUp()) send("DN", wire::dataText({{"nid", wire::text(notificationId)}}));
}

void SEngineIO::getFriendInfo(std::string userId) {
    if (isSignedUp()) send("GFI", wire::dataText({{"uid", wire::text(userId)}}));
}

void SEngineIO::getGiftInfo() {
    if (isSignedUp()) send("GI", "{}");
}

void SEngineIO::addRewardVideoBonus() {
    if (isSignedUp()) send("RWB", "{}");
}

// The code picks a pair of listeners and the group picks one of the pair: "SENDMSGD" with type
// "PRIVATE" reaches sendPrivateMsgDoneListener. Only the status is passed on; the text in the
// message serves just to recognise it.
void SEngineIO::sendEventCall(int status, const std::string& code, Document& message) {
    bool isPrivate = false;
    if (!readGroup(json::member(message, "data"), isPrivate)) return;
    if (code == "SENDCHATD") {
        call(isPrivate ? sendPrivateChatDoneListener : sendChatDoneListener, status);
    } else if (code == "SENDMSGD") {
        call(isPrivate ? sendPrivateMsgDoneListener : sendMsgDoneListener, status);
    } else {
        // Every code other than the two above lands here, so the caller must route only text
        // acknowledgements to this method.
        call(isPrivate ? sendPrivateOperDoneListener : sendOperDoneListener, status);
    }
}

void SEngineIO::reciveEventCall(int status, const std::string& code, Document& message) {
    const json::Value* data = json::member(message, "data");
    bool isPrivate = false;
    if (!readGroup(data, isPrivate)) return;
    const SenderTextListener& listener =
        code == "SENDCHAT"  ? (isPrivate ? privateChatReceivedListener : chatReceivedListener)
        : code == "SENDMSG" ? (isPrivate ? privateMsgReceivedListener : msgReceivedListener)
                            : (isPrivate ? privateOperReceivedListener : operReceivedListener);
    // Leaves before the sender is looked up, so getLocalUserInfo does not run when nobody listens.
    if (!listener) return;
    // A message without "senderId" is still delivered; its sender is looked up under the empty id.
    call(listener, status, getLocalUserInfo(json::asString(json::member(data, "senderId"))),
         json::asString(json::member(data, "msg")));
}

void SEngineIO::getNotificationEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (!data) return;
    // Cleared only once "data" is known to exist: a reply without it keeps the previous list,
    // while one whose "data" is not an array empties the list and still calls the listener.
    notifications.clear();
    if (data->IsArray()) {
        for (const auto& entry : data->GetArray()) {
            // The four values are all strings matched to fields by position, so a swap would
            // compile unnoticed. A missing "property" yields a null pointer that the outer member
            // call accepts, giving an empty text instead of dropping the entry.
            notifications.push_back(
                {json::asString(json::member(json::member(entry, "property"), "msg")),
                 json::asString(json::member(entry, "senderId")),
                 json::asString(json::member(entry, "nid")),
                 json::asString(json::member(entry, "receiverId"))});
        }
    }
    call(getNotificationListener, status, notifications);
}

void SEngineIO::getFriendInfoEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (!data) return;
    friendIdList.clear();
    if (data->IsArray()) {
        for (const auto& entry : data->GetArray()) {
            // Entries without "_id" are left out, so list positions need not match those in the
            // reply.
            if (const json::Value* id = json::member(entry, "_id")) {
                friendIdList.push_back(json::asString(id));
            }
        }
    }
    call(friendInfoListener, status, friendIdList);
}

void SEngineIO::onlineFriendNotificationEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (!data) {
        // The -1 keeps a message without "data" apart from one whose "on_off" is missing, which
        // reads as 0.
        call(onlineFriendListener, status, std::string(), std::string(), -1);
        return;
    }
    call(onlineFriendListener, status, json::asString(json::member(data, "un")),
         json::asString(json::member(data, "id")), json::asInt(json::member(data, "on_off")));
}
