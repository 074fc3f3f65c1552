#pragma once

#include <functional>

// The host's calls into the game. Each only queues its handler on the main thread and returns,
// so any thread may call them; the handler runs at the start of the next frame.
namespace HostCallbacks {

void setUserAvatar();
void addCashBagPoint();
void btnEnable();
void loadRewardedVideoAds();

// What runs on the main thread. By default the controller routes each one to the screen that
// is showing; tests and other hosts may replace them (an empty function means "do nothing").
struct Handlers {
    std::function<void()> setUserAvatar;
    std::function<void()> addCashBagPoint;
    std::function<void()> btnEnable;
    std::function<void()> loadRewardedVideoAds;
};
void setHandlers(Handlers handlers);
void restoreDefaultHandlers();

}  // namespace HostCallbacks
