#pragma once

#include <vector>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// What the six boxes show: today's day of the series (1-based; a day outside 1 to 6 marks no
// box), today's chips, and the chips of every day of the series (index = day - 1).
struct DailyBonusDays {
    int currentDay = 0;
    int currentDayChips = 0;
    std::vector<int> dayChips;
};

// The daily bonus: the series of six days with today marked, the counting chips label, the
// "collect" button and, once collected, the congratulation and twenty coins flying from
// today's box into the chips label.
class DailyBonusOverlay : public LobbyOverlay {
  public:
    static constexpr int kDays = 6;
    static constexpr int kCoins = 20;
    static constexpr float kCoinDelay = 0.5f;
    static constexpr float kCoinSpacing = 0.025f;
    static constexpr float kCoinFlight = 0.6f;

    static DailyBonusOverlay* create(const DailyBonusDays& days, const ButtonCallback& onCollect);

    // Grows the panel after a 0.5 s pause, over 0.2 s.
    void open() override;
    void close() override;
    // The collect button pressed: it is disabled, the congratulation shows, the coins fly.
    void showCollected();

    engine::Sprite* dayBox(int day) const { return _boxes[day - 1]; }

    engine::Label* chipsLabel = nullptr;  // "CHIPS: ₹%s", counted up by the lobby
    engine::Label* congratsLabel = nullptr;
    engine::MenuItemSprite* collectButton = nullptr;  // "collect-bonus"

  protected:
    DailyBonusOverlay(const DailyBonusDays& days, const ButtonCallback& onCollect);

  private:
    engine::Sprite* createDayBox(int day, const DailyBonusDays& days);
    // Where the coins start: today's box lowered by 55, or the middle of the row when no box
    // is today's.
    engine::Vec2 coinStart() const;

    engine::Sprite* _panel = nullptr;
    engine::Sprite* _boxes[kDays] = {};
    int _currentDay = 0;
};
