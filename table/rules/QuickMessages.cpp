/*
 * Joins the fixed chat lines with numbered ones fetched through the caller's lookup, so the
 * settings store is not touched here.
 */
#include "table/rules/QuickMessages.h"

#include <cstdio>

#include "app/SettingsKeys.h"

namespace quick {

const std::vector<std::string>& fixedMessages() {
    static const std::vector<std::string> lines = {
        "i love 3patti", "please play fast", "play blind", "nice play",
        "well played",   "i won!!!",         "hi all!"};
    return lines;
}

std::string lineKey(int number) {
    char key[32];
    // The size argument cuts an overlong key at 31 characters plus the terminator.
    std::snprintf(key, sizeof key, SettingsKey::kChatLineFormat, number);
    return key;
}

std::vector<std::string> messages(int count,
                                  const std::function<std::string(const std::string&)>& stored) {
    // This is a copy, so appending the player's lines leaves the shared static list unchanged.
    std::vector<std::string> lines = fixedMessages();
    for (int number = 1; number <= count; ++number) {
        std::string line = stored(lineKey(number));
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace quick
