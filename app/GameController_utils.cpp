/*
 * Gathers small helpers for random numbers, the clock, the change of day, splitting text and
 * encoding files. The day check needs an order of calls: initLastDay loads the marked day into the
 * members, isDayHasPassed compares against them, and setTodayAsLastDay moves the mark in memory
 * and in the settings. The overloads that take a date hold the logic; those without one pass in
 * the local date.
 */
#include <chrono>
#include <cstdlib>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Base64.h"
#include "engine/services/FileUtils.h"

namespace {
std::tm localToday() {
    std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return today;
}
}  // namespace

int GameController::getRandom(int low, int high) {
    // Widened so that the full int range does not overflow; callers keep low <= high.
    long long span = static_cast<long long>(high) - low + 1;
    // Keeps the remainder below from dividing by zero, which high == low - 1 would cause.
    if (span <= 0) return low;
    return static_cast<int>(low + lrand48() % span);
}

// Draws a multiple of step by drawing its factor. For 7, 20 and step 5, first is 2 and last is 4,
// so the result is 10, 15 or 20. For 6, 9 and step 5 no multiple fits: span is 0 and the result is
// 10, the next multiple above low.
int GameController::getRandom(int low, int high, int step) {
    if (step == 0) return getRandom(low, high);
    int first = low / step + (low % step != 0 ? 1 : 0);
    int last = high / step;
    long long span = static_cast<long long>(last) - first + 1;
    if (span <= 0) return step * first;
    return static_cast<int>(step * (first + lrand48() % span));
}

int64_t GameController::currentTimeMillis() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The cast comes before the multiplication so that the nanosecond count is computed in 64
    // bits.
    return (static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec) / 1000000;
}

void GameController::initLastDay() {
    initLastDay(localToday());
}
bool GameController::isDayHasPassed() {
    return isDayHasPassed(localToday());
}
void GameController::setTodayAsLastDay() {
    setTodayAsLastDay(localToday());
}

void GameController::initLastDay(const std::tm& today) {
    // On a first start the marked day counts as one year ago, so the day has passed.
    lastYear = getIntegerForKey(SettingsKey::kLastYear, today.tm_year - 1);
    lastMonth = getIntegerForKey(SettingsKey::kLastMonth, today.tm_mon);
    lastMDay = getIntegerForKey(SettingsKey::kLastMDay, today.tm_mday);
}

// The largest unit that differs decides: with 31 January marked, 1 February has passed because of
// the month, although 1 is less than 31. A clock set back to an earlier day gives false.
bool GameController::isDayHasPassed(const std::tm& today) const {
    if (today.tm_year != lastYear) return today.tm_year > lastYear;
    if (today.tm_mon != lastMonth) return today.tm_mon > lastMonth;
    return today.tm_mday > lastMDay;
}

void GameController::setTodayAsLastDay(const std::tm& today) {
    lastYear = today.tm_year;
    lastMonth = today.tm_mon;
    lastMDay = today.tm_mday;
    setIntegerForKey(SettingsKey::kLastYear, lastYear);
    setIntegerForKey(SettingsKey::kLastMonth, lastMonth);
    setIntegerForKey(SettingsKey::kLastMDay, lastMDay);
}

// Splits at the first two dashes and returns the characters before the second one without dashes.
// "12-34-56" gives first "12", number 34 and the result "1234". A part counts only once a dash
// closes it: "ab-7" sets first to "ab", leaves number as it was and returns "ab7".
std::string GameController::getSubStringValue(const std::string& text, const std::string&,
                                              std::string& first, int& number) {
    std::string result;
    std::string part;
    int dashes = 0;
    for (char c : text) {
        if (c != '-') {
            part += c;
            result += c;
            continue;
        }
        if (dashes == 0) {
            first = part;
        } else {
            number = std::atoi(part.c_str());
        }
        part.clear();
        if (++dashes == 2) break;
    }
    return result;
}

std::string GameController::getBase64EncodeForFile(const std::string& path) {
    return engine::base64Encode(engine::FileUtils::getInstance().getDataFromFile(path));
}
