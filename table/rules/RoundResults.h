#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Small rules of a round's end and of its money.

// The pot after the boot: boot times the seats that paid, in 64 bits.
int64_t potOfBoot(int32_t boot, size_t seats);
// The cards are shown at the end unless the round ended because everybody else left or
// packed: the game no longer running and a single hand in the result.
bool revealsCards(bool gameRunning, size_t handsInResult);
// The name of a winning hand code ("T" "triple" … "H" "high card"); empty for other codes.
std::string winningHandName(const std::string& code);
// Level progress of 100 % or more, or exactly 0 (a fresh level), means a level was reached.
bool isLevelUp(double levelProgress);
