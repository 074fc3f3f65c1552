#pragma once

// The dealer tip the player chooses: 50 to 1000 chips in steps of 50, 500 to begin with.
namespace tip {

inline constexpr int kStart = 500;
inline constexpr int kStep = 50;
inline constexpr int kLowest = 50;
inline constexpr int kHighest = 1000;

inline bool canRaise(int amount) {
    return amount < kHighest;
}
inline bool canLower(int amount) {
    return amount > kLowest;
}
// One step up or down, never past the ends.
inline int raised(int amount) {
    return canRaise(amount) ? amount + kStep : amount;
}
inline int lowered(int amount) {
    return canLower(amount) ? amount - kStep : amount;
}

}  // namespace tip
