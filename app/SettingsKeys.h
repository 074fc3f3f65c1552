#pragma once

// Every key the game keeps in the settings store, named once. Read and write them through
// GameController's typed accessors; the stored text forms are in GameController_settings.cpp.
namespace SettingsKey {

// How the player last logged in: "" (not logged in), "Guest" or "Fb".
inline constexpr char kConnectAs[] = "connectAs";
// Which login-mode popup sent the player to the guest profile screen ("GuestBtn").
inline constexpr char kConnectMode[] = "connectMode";
// The guest profile screen was opened after a server-connection error.
inline constexpr char kIsError[] = "isError";
// The server's user id ("_id") of the logged-in player.
inline constexpr char kUserId[] = "userID";
inline constexpr char kGuestName[] = "GuestName";
// The chosen built-in avatar; -1 means a photo or nothing.
inline constexpr char kProfileSelected[] = "ProfileSelected";
inline constexpr char kFacebookName[] = "facebookName";
inline constexpr char kFacebookId[] = "facebookID";
// The country code of the IP-to-country lookup.
inline constexpr char kMyCountry[] = "myCountry";
inline constexpr char kLanguageId[] = "languageId";
inline constexpr char kIsAcceptTC[] = "isAcceptTC";
// 1 once the player has given consent; sent with every sign-up.
inline constexpr char kIsConsent[] = "isConsent";
inline constexpr char kIsSFXEnable[] = "isSFXEnable";
inline constexpr char kIsBGMEnable[] = "isBGMEnable";
inline constexpr char kIsVibrateEnable[] = "isVibrateEnable";
// The toggles shown on the settings screens.
inline constexpr char kBackgroundSound[] = "BackgroundSound";
inline constexpr char kEffectSound[] = "EffectSound";
inline constexpr char kStrengthMeter[] = "StrengthMeter";
inline constexpr char kIsAnalyticsEnabled[] = "isAnalyticsEnabled";
inline constexpr char kMyLevel[] = "myLevel";
// Progress towards the next level, in percent.
inline constexpr char kMyPercentage[] = "myPercentage";
// Emptied by a Facebook sign-up reply that carries "hcard"; never read.
inline constexpr char kHighCard[] = "HighCard";
// The three cards of the player's best hand, each a dash-separated card text.
inline constexpr char kHighCard1[] = "HighCard1";
inline constexpr char kHighCard2[] = "HighCard2";
inline constexpr char kHighCard3[] = "HighCard3";
inline constexpr const char* kHighCards[] = {kHighCard1, kHighCard2, kHighCard3};
// The daily bonus: waiting to be collected, the day of its cycle, today's chips.
inline constexpr char kIsBonus[] = "isBonus";
inline constexpr char kCurrentDay[] = "currentDay";
inline constexpr char kCurrentDayChips[] = "currentDayChips";
// The rewarded-video waiting timer.
inline constexpr char kFirstTime[] = "firstTime";
inline constexpr char kMinit[] = "minit";
inline constexpr char kSecond[] = "second";
inline constexpr char kPastSecond[] = "pastSecond";
inline constexpr char kIsVideoLoaded[] = "isVideoLoaded";
// The table chat's kept lines: their number, and the format of their keys (1, 2, ...).
inline constexpr char kNoOfMsgAdded[] = "noOfMsgAdded";
inline constexpr char kChatLineFormat[] = "msg%d";
// The room to join when the table is opened from an accepted notification.
inline constexpr char kNotificationRoomId[] = "notificationRoomID";
// The chosen private-table boot and tournament buy-in.
inline constexpr char kPrivateTableBoot[] = "PTABLE";
inline constexpr char kTournamentBuyIn[] = "TBUYIN";
inline constexpr char kGameCounter[] = "gameCounter";
inline constexpr char kLastUnlockLevel[] = "lastUnlockLevel";
// The calendar day last marked, as the C library's broken-down local time.
inline constexpr char kLastYear[] = "lastYear";
inline constexpr char kLastMonth[] = "lastMonth";
inline constexpr char kLastMDay[] = "lastMDay";

}  // namespace SettingsKey
