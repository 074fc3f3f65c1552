/*
 * Finds the user's language from a locale text: deviceLocale() picks the text, codeOf() cuts it
 * down to a lower-case language code, and languageFromLocale() looks that code up in kKnown.
 * Nothing is cached, so a changed override or environment variable shows in the next call.
 * gOverrideMutex protects the override alone.
 */
#include "engine/services/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex gOverrideMutex;
std::string gOverride;

struct Known {
    const char* code;
    LanguageType type;
};

constexpr Known kKnown[] = {
    {"en", LanguageType::English},  {"zh", LanguageType::Chinese},    {"fr", LanguageType::French},
    {"it", LanguageType::Italian},  {"de", LanguageType::German},     {"es", LanguageType::Spanish},
    {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},    {"ko", LanguageType::Korean},
    {"ja", LanguageType::Japanese}, {"pt", LanguageType::Portuguese}, {"ar", LanguageType::Arabic},
};

// "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" -> "en".
std::string codeOf(const std::string& locale) {
    // The prefix test catches forms such as "C.UTF-8", which would otherwise give the code "c".
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return "en";
    std::string code;
    for (char c : locale) {
        // The first character that is not a letter ends the code, so "pt-BR" gives "pt" and
        // "zh_CN" gives "zh".
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string deviceLocale() {
    {
        std::lock_guard<std::mutex> lock(gOverrideMutex);
        if (!gOverride.empty()) return gOverride;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

LanguageType languageFromLocale(const std::string& locale) {
    std::string code = codeOf(locale);
    for (const auto& known : kKnown)
        if (code == known.code) return known.type;
    return LanguageType::Other;
}

LanguageType getCurrentLanguage() {
    return languageFromLocale(deviceLocale());
}

std::string getCurrentLanguageCode() {
    std::string code = codeOf(deviceLocale());
    // Other lengths are not taken for a language code: "english" gives "". A code missing from
    // kKnown, such as "hu", still passes here although its type is Other.
    return code.size() == 2 || code.size() == 3 ? code : "";
}

void setDeviceLanguageOverride(const std::string& locale) {
    std::lock_guard<std::mutex> lock(gOverrideMutex);
    gOverride = locale;
}

}  // namespace engine
