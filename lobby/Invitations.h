#pragma once

#include <string>
#include <vector>

#include "net/SEngineIO.h"

// The invitations waiting in the lobby: three lists filled and indexed together, row i of the
// notification list using element i of each.
struct PendingInvitations {
    std::vector<std::string> inviteSenderIds;        // the inviting friend
    std::vector<std::string> inviteNotificationIds;  // needed to delete it
    std::vector<std::string> inviteRoomIds;          // the room the friend invited to

    int count() const { return static_cast<int>(inviteRoomIds.size()); }
    void clear();
    // Rebuilds the lists from the server's notifications, in order, leaving out the player's
    // own and every one whose message names no room.
    void fill(const std::vector<SEngineIO::notificationData>& notifications,
              const std::string& ownUserId);
    // Removes row `index` from the three lists; an index outside them changes nothing.
    void removeAt(int index);
};

// The room an invitation's message names. The message is written by another player's table,
// so it is read only when it is a small, shallow JSON object; any other text, a missing or
// non-text "room_id", or one that is too long names no room ("").
std::string invitationRoom(const std::string& message);
