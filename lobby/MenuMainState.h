#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

// The lobby's plain state: what decides which input the lobby accepts and which overlay holds
// the screen. Every open flag is false and isLobbyActive true once the lobby is built.
struct MenuMainState {
    engine::Size visibleSize;
    std::string connectKind;      // "Guest" or "Fb", as "connectAs" was at construction
    std::string pendingPlayMode;  // "", "normalPlay", "tournament" or "private"

    bool isLobbyActive = true;  // no overlay is open; lobby buttons act only then
    bool isLoadingShown = false;
    bool isVideoRewardPending = false;  // the rewarded-bonus popup is open

    bool isLeaderBoardOpen = false;
    bool isSettingOpen = false;
    bool isHelpOpen = false;
    bool isTournamentOpen = false;
    bool isTournamentInfoOpen = false;
    bool isPrivateTableOpen = false;
    bool isNotificationOpen = false;
    bool isProfileOpen = false;
    bool isProfileEditOpen = false;
    bool isDailyBonusOpen = false;
    bool isResultOpen = false;
    bool isInstructionOpen = false;
    bool isVideoConfirmOpen = false;
    bool isAboutOpen = false;
    bool isDeleteConfirmOpen = false;
    bool isDownloadOpen = false;
    bool isQuitDialogOpen = false;

    bool reconnectAsFacebook = false;  // the player asked to switch from guest to Facebook

    int32_t displayedChips = 0;  // the daily bonus's counting label
    int32_t chipsCountStep = 0;
    int32_t videoWaitMinutes = 0;  // left before the next rewarded video
    int32_t videoWaitSeconds = 0;
    int32_t friendInfoCount = 0;
    int32_t selectedNotification = -1;  // being accepted or declined; -1 when none
};
