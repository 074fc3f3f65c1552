/*
 * Checks how a locale text becomes a language and where the current locale comes from. An override
 * wins over the environment, and there LC_ALL comes before LC_MESSAGES and LC_MESSAGES before
 * LANG.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/DeviceLanguage.h"

using engine::LanguageType;

TEST(DeviceLanguage, LocaleTextsMapToLanguages) {
    const std::pair<const char*, LanguageType> cases[] = {
        {"en_US.UTF-8", LanguageType::English},
        {"de_DE.UTF-8@euro", LanguageType::German},
        {"pt-BR", LanguageType::Portuguese},
        {"zh_CN", LanguageType::Chinese},
        {"FR_fr", LanguageType::French},
        {"ja", LanguageType::Japanese},
        {"ar_EG.UTF-8", LanguageType::Arabic},
        {"ko_KR", LanguageType::Korean},
        {"nl_NL", LanguageType::Dutch},
        {"ru_RU", LanguageType::Russian},
        {"it_IT", LanguageType::Italian},
        {"es_ES", LanguageType::Spanish},
        {"hu_HU.UTF-8", LanguageType::Other},
        {"C", LanguageType::English},
        {"C.UTF-8", LanguageType::English},
        {"POSIX", LanguageType::English},
        {"", LanguageType::English},
        {"english", LanguageType::Other},
    };
    // Only the part before the region or encoding counts, in upper or lower case, and it must
    // match whole: FR_fr is French, but english is Other despite its first two letters. C, POSIX
    // and empty text give English.
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(engine::languageFromLocale(locale), expected);
    }
}

TEST(DeviceLanguage, EnvironmentOrderAndOverride) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // An empty LC_ALL counts as unset, so the lookup moves on to LC_MESSAGES.
    EXPECT_EQ(engine::getCurrentLanguage(), LanguageType::German);
    EXPECT_EQ(engine::getCurrentLanguageCode(), "de");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(engine::getCurrentLanguage(), LanguageType::French);
    ::setenv("LC_ALL", "ko_KR", 1);
    EXPECT_EQ(engine::getCurrentLanguage(), LanguageType::Korean);

    engine::setDeviceLanguageOverride("es_MX");
    EXPECT_EQ(engine::getCurrentLanguage(), LanguageType::Spanish);
    // Empty text removes the override, and LC_ALL applies again.
    engine::setDeviceLanguageOverride("");
    EXPECT_EQ(engine::getCurrentLanguage(), LanguageType::Korean);
}
