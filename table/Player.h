#pragma once

#include <array>
#include <string>

#include "engine/base/Layer.h"
#include "table/rules/SeatLayout.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
class Texture2D;
}  // namespace engine
class Card;

// The panel of one seat at the table: plate, avatar, name, chips or stake, the header word of
// the seat's last move, three cards, the turn ring, crown, gift slot, chat bubble and, on the
// local seat, the hand-strength meter. The table creates one per seat and drives it from the
// server's events; the panel only formats amounts, animates and rates the own hand.
// The table reads and writes the flags and the labels directly.
// Sections: Player.cpp (building the seat, labels, gift, chat), Player_cards.cpp (dealing,
// flipping, the own hand and the meter), Player_animations.cpp (turn ring, coins, win).
class Player : public engine::Layer {
  public:
    // Seat indexes are 0 to 4; `localSeatIndex` is the seat of this device's user. `userType`
    // "C" is a celebrity seat, "N" an ordinary user; `isRobot` changes nothing on the panel.
    // Gives nullptr (with one log line) when either index is outside 0 to 4.
    static Player* create(int seatIndex, int localSeatIndex, std::string name, int chips,
                          int isRobot, std::string userType);

    // Picture and sound names of the panel.
    static constexpr const char* kCardDropSound = "sfx_card_drop.mp3";
    static constexpr const char* kHeaderFont = "ARJULIAN.ttf";
    // Action tags, so that a new run replaces the old one.
    static constexpr int kHeaderPulseTag = 101;
    static constexpr int kRingTag = 102;
    static constexpr int kMeterTag = 103;
    static constexpr int kFlipTag = 104;
    static constexpr int kChatTag = 105;

    // --- labels, gift, chat (Player.cpp) ---
    // Shows the header; "PACK" and "WINNER" also pulse.
    void setHeader(std::string text);
    void setHeaderVisible(bool visible);
    void setBottom(std::string text);
    // Shows or hides the bottom label.
    void displayPlayerName(bool visible);
    // The bottom label shows "₹ " and the short form of the amount.
    void updatePlayerChips(int amount);
    // The seat's short form of an amount (nine digits and more unchanged).
    static std::string getChipsFormat(int amount);
    void displayChatMsg(std::string text);
    void setGiftVisible(bool visible);
    // A null texture leaves the gift picture as it is.
    void setNewGift(engine::Texture2D* texture);

    // --- cards and the strength meter (Player_cards.cpp) ---
    // Turns card `position` (0 to 2) into value/suit and, on the local seat, records it as
    // an own card when `seatNumber` is the local seat number. `text` is not used.
    void setCards(int position, std::string text, const char* suit, int value, int seatNumber);
    // Hiding also hides the meter and empties its bar.
    void setCardsVisible(bool visible);
    // true: all three backs at once; false: the three cards flip face up.
    void setCardBackVisible(bool visible);
    // The middle of a flip: hides the three backs.
    void cardBackVisible(float dt);
    // Deals card `position` from the dealer to this seat after `delay` seconds.
    void cardDeltAction(int position, float delay);
    // End of a deal: on a seat in the round card `position` appears with its back up.
    void cardDeltActionVisible(int position);
    // Rates the recorded own hand and runs the meter to it.
    void calculateMeter();
    void setStrengthMeter(float percent);

    // --- turn ring, coins, win (Player_animations.cpp) ---
    // Runs the ring down from full over the room's turn time; display only.
    void show_D();
    void hide_D();
    // amount < 0: five coins of the boot to the pot; otherwise one coin with the amount.
    // `towardsDealer` aims at the dealer instead of the pot.
    void coinAnimation(bool towardsDealer, int amount);
    // Ten coins from the pot to this seat.
    void winCoinAnimation();
    // "self" for the local winner, "C" for a celebrity, anything else plain.
    void winAnimation(std::string kind);

    // --- the seat ---
    const int seatIndex;
    const int seatOffset;  // (seatIndex - localSeatIndex) modulo 5; 0 is the local seat
    const SeatKind kind;
    const std::string userType;

    // Set by the table on the local seat's panel only; -1 elsewhere. Own cards are accepted
    // only while it is a valid seat index.
    int localSeatIndex = -1;
    bool isInRound = false;  // dealt cards become visible only with this set
    bool isPacked = true;
    bool isBlind = true;

    std::string name;
    std::string headerText;
    std::string bottomText;

    // Own card values (ace as 1; -1 before) and suit letters ('z' before), as seen.
    std::array<int, 3> ownCardValues{-1, -1, -1};
    std::array<char, 3> ownCardSuits{'z', 'z', 'z'};

    // Nodes of the seat, owned by the tree. All but the chat bubble (and flying coins) are
    // children of the background.
    engine::Sprite* background = nullptr;
    engine::Sprite* avatar = nullptr;
    engine::Sprite* sitHere = nullptr;  // on the avatar
    engine::Sprite* giftPanel = nullptr;
    engine::Sprite* giftPicture = nullptr;  // on the gift panel
    engine::Sprite* crown = nullptr;
    engine::Sprite* timerPanel = nullptr;
    engine::ProgressTimer* timerRing = nullptr;  // on the timer panel
    engine::Label* headerLabel = nullptr;
    engine::Label* bottomLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* chatBubble = nullptr;  // child of the panel
    engine::Label* chatText = nullptr;     // on the bubble
    engine::Sprite* meterPanel = nullptr;
    engine::ProgressTimer* meterBar = nullptr;  // on the meter panel
    std::array<Card*, 3> cards{};

  private:
    Player(int seatIndex, int offset, std::string name, int chips, std::string userType);
    void buildPlate();
    void buildLabels(int chips);
    void buildGiftAndChat();
    void buildMeterAndCards();
    // The background's place on the panel layer, where coins land and cards arrive.
    engine::Vec2 seatPoint() const;
    SeatParts partsOfSeat() const;

    engine::Size _window;
};
