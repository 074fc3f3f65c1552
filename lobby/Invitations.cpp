/*
 * Turns the server's notifications into lobby invitations. fill passes each message through
 * invitationRoom and keeps the notification only when a room comes back, so an empty string serves
 * as "no invitation" between the two.
 */
#include "lobby/Invitations.h"

#include <rapidjson/document.h>

#include "engine/services/JsonNesting.h"
#include "net/detail/JsonRead.h"

namespace {
// An invitation is {"msg": a line with the inviter's name, "room_id": an id}.
constexpr size_t kMaxMessageBytes = 2048;
constexpr int kMaxMessageNesting = 2;
constexpr size_t kMaxRoomIdBytes = 128;
}  // namespace

void PendingInvitations::clear() {
    inviteSenderIds.clear();
    inviteNotificationIds.clear();
    inviteRoomIds.clear();
}

void PendingInvitations::fill(const std::vector<SEngineIO::notificationData>& notifications,
                              const std::string& ownUserId) {
    clear();
    for (const SEngineIO::notificationData& notification : notifications) {
        if (notification.senderId == ownUserId) continue;
        const std::string room = invitationRoom(notification.message);
        // Skipping before the pushes keeps element i of the three lists on the same invitation.
        if (room.empty()) continue;
        inviteRoomIds.push_back(room);
        inviteSenderIds.push_back(notification.senderId);
        inviteNotificationIds.push_back(notification.notificationId);
    }
}

void PendingInvitations::removeAt(int index) {
    // count() measures the room list alone; it bounds the other two because the lists grow and
    // shrink together.
    if (index < 0 || index >= count()) return;
    inviteSenderIds.erase(inviteSenderIds.begin() + index);
    inviteNotificationIds.erase(inviteNotificationIds.begin() + index);
    inviteRoomIds.erase(inviteRoomIds.begin() + index);
}

std::string invitationRoom(const std::string& message) {
    if (message.size() > kMaxMessageBytes || message.find('\0') != std::string::npos) return "";
    // RapidJSON's default parse recurses with the nesting, so the depth is bounded before the text
    // reaches it.
    if (!engine::jsonNestingWithin(message, kMaxMessageNesting)) return "";
    rapidjson::Document document;
    document.Parse(message.data(), message.size());
    if (document.HasParseError() || !document.IsObject()) return "";
    const json::Value* room = json::member(document, "room_id");
    if (!room || !room->IsString()) return "";
    const std::string id = json::asString(room);
    // The limit is inclusive: 128 bytes pass, 129 give "".
    return id.size() <= kMaxRoomIdBytes ? id : "";
}
