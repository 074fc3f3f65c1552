/*
 * Turns booleans, integers, floats and doubles into text and back, so the settings store is only
 * handed strings. The typed accessors all end in getStringForKey and setStringForKey, the two
 * methods here that touch engine::UserDefault. A getter first converts its default to the stored
 * form, so default and stored value go through the same parsing.
 */
#include <cstdlib>
#include <sstream>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/UserDefault.h"

// Every value is stored as text; the forms below are the on-device format that later builds
// read back, so they must not change.

namespace {
// The key is part of the stored text: true under "isSFXEnable" is kept as "isSFXEnabletrue". A
// value copied to another key therefore no longer reads as true.
std::string boolText(const char* key, bool value) {
    return std::string(key) + (value ? "true" : "false");
}

// 1234567 becomes "1.23457e+06" and reads back as 1234570, so whole numbers that must stay exact
// belong in setIntegerForKey.
std::string numberText(double value) {
    std::ostringstream out;
    out << value;  // six significant digits, as the stored form has always been
    return out.str();
}

// Text that does not start with a number gives 0, not the caller's default.
double numberFromText(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}
}  // namespace

std::string GameController::getStringForKey(const char* key, const std::string& defaultValue) {
    return engine::UserDefault::getInstance().getStringForKey(key, defaultValue);
}

void GameController::setStringForKey(const char* key, const std::string& value) {
    engine::UserDefault::getInstance().setStringForKey(key, value);
}

// Only the exact true text counts; any other stored text, even a plain "true" or "1", reads as
// false whatever the default is.
bool GameController::getBoolForKey(const char* key, bool defaultValue) {
    return getStringForKey(key, boolText(key, defaultValue)) == boolText(key, true);
}

void GameController::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, boolText(key, value));
}

int GameController::getIntegerForKey(const char* key, int defaultValue) {
    // Reading stops at the first character that does not fit, so "12abc" gives 12.
    std::istringstream in(getStringForKey(key, std::to_string(defaultValue)));
    int value = 0;
    in >> value;  // 0 when the text has no leading number, clamped when it overflows
    return value;
}

void GameController::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, std::to_string(value));
}

float GameController::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(numberFromText(getStringForKey(key, numberText(defaultValue))));
}

void GameController::setFloatForKey(const char* key, float value) {
    setStringForKey(key, numberText(value));
}

double GameController::getDoubleForKey(const char* key, double defaultValue) {
    return numberFromText(getStringForKey(key, numberText(defaultValue)));
}

void GameController::setDoubleForKey(const char* key, double value) {
    setStringForKey(key, numberText(value));
}

void GameController::setLanguageId(const std::string& language) {
    setStringForKey(SettingsKey::kLanguageId, language);
}

std::string GameController::getLanguageId() {
    return getStringForKey(SettingsKey::kLanguageId, "");
}

std::string GameController::getFacebookName() {
    return getStringForKey(SettingsKey::kFacebookName, "");
}

std::string GameController::getFacebookID() {
    return getStringForKey(SettingsKey::kFacebookId, "");
}
