/*
 * Works out whether gifts can be paid for, where they stand in a grid and how their picture files
 * are named. Gift numbers start at 1, and numberOfPicturePath accepts exactly the paths that
 * picturePath builds for numbers of up to six digits.
 */
#include "table/rules/GiftRules.h"

#include <cstdint>

namespace gifts {

namespace {
constexpr const char* kPathHead = "/gifts/giftc1/gift";
constexpr const char* kFileHead = "gift";
constexpr const char* kTail = ".png";
constexpr float kFirstColumnX = 120;
constexpr float kColumnStep = 187;
constexpr float kRowHeight = 200;
constexpr float kTopMargin = 95;
}  // namespace

bool canPay(int chips, int price, size_t receivers) {
    // Multiplied in 64 bits, since a price of 1,000,000,000 for 3 receivers does not fit in 32.
    return static_cast<int64_t>(chips) >=
           static_cast<int64_t>(price) * static_cast<int64_t>(receivers);
}

int rows(int count) {
    // A negative count is treated as 0, and the result is at least 1.
    return (count < 0 ? 0 : count) / kColumns + 1;
}

engine::Vec2 gridPosition(int number, int count) {
    // Rows count from the top while y grows upwards: with three rows the first stands at 600 - 95
    // = 505, the second at 305.
    const int row = (number - 1) / kColumns;
    const int column = (number - 1) % kColumns;
    return engine::Vec2(kFirstColumnX + kColumnStep * column,
                        kRowHeight * rows(count) - kTopMargin - kRowHeight * row);
}

std::string picturePath(int number) {
    return kPathHead + std::to_string(number) + kTail;
}

std::string savedFileName(int number) {
    return kFileHead + std::to_string(number) + kTail;
}

std::optional<int> numberOfPicturePath(const std::string& path) {
    const std::string head = kPathHead;
    const std::string tail = kTail;
    // The `<=` demands at least one character between head and tail, and keeps the length
    // subtraction below from wrapping.
    if (path.size() <= head.size() + tail.size() || path.compare(0, head.size(), head) != 0 ||
        path.compare(path.size() - tail.size(), tail.size(), tail) != 0) {
        return std::nullopt;
    }
    const std::string digits = path.substr(head.size(), path.size() - head.size() - tail.size());
    // Six digits at most, so stoi cannot run out of range.
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(digits);
    // "gift01.png" is not the path of gift 1.
    if (number < 1 || picturePath(number) != path) return std::nullopt;
    return number;
}

std::string pictureUrl(const std::string& host, const std::string& port, const std::string& path) {
    return "http://" + host + ":" + port + path;
}

}  // namespace gifts
