#pragma once

#include <string>

namespace engine {

// The languages the game tells apart; everything else is `Other`.
enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Portuguese,
    Arabic,
    Other,
};

// The device language. On the desktop it comes from the locale variables, in the order
// LC_ALL, LC_MESSAGES, LANG (the first one set and not empty); "C", "POSIX" or nothing
// mean English. An override set with setDeviceLanguageOverride wins (tests, the runner).
LanguageType getCurrentLanguage();

// The language of a locale text such as "de_DE.UTF-8", "pt-BR" or "zh_CN"; English for "",
// "C" and "POSIX", Other for a language that is not listed above.
LanguageType languageFromLocale(const std::string& locale);

// The ISO 639 code of the device locale ("en", "de", "hu", ...; "en" for "C" and "POSIX";
// "" when the locale names no language).
std::string getCurrentLanguageCode();

// An empty text removes the override.
void setDeviceLanguageOverride(const std::string& locale);

}  // namespace engine
