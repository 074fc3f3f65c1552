#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Scene;
}

// How the application reaches the screens without naming one: a factory per screen number,
// and the controller's calls into the screen that is showing. The top of the game library
// fills it (game/GameScreens.cpp); a number or call left empty does nothing.
struct ScreenTable {
    // Builds the scene of a screen; `argument` is createScene's second argument.
    using Factory = std::function<engine::Scene*(int argument)>;
    std::map<int, Factory> factories;

    // The login-mode screen: the refusal of a Facebook sign-up, and the end of its loading.
    std::function<void(const std::string& msg, int isBan, bool isCountryDeny)> openLoginModeUpdate;
    std::function<void()> hideLoginModeLoading;
    // The host wrote a new photo of the player.
    std::function<void()> showAvatar;
    // The lobby's rewarded-video entries.
    std::function<void()> addRewardedChips;
    std::function<void()> enableRewardedButton;
    std::function<void()> loadVideoAds;
};
