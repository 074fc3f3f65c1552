/*
 * Answers the settings accessors from layers of files and overrides above a table of compiled-in
 * defaults. load() fills the layers, set() and overrideServer() write into them, and value() is
 * the one read path; the helpers around it only interpret the text as an address, a flag or
 * seconds. Nothing is cached here, so a change shows on the next read, but code that copied a
 * setting keeps the old one.
 */
#include "app/BuildSettings.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/services/Config.h"
#include "engine/services/Log.h"

namespace {

// Compiled-in defaults; an empty address means "derived from the game server".
const std::map<std::string, std::string>& compiledDefaults() {
    // Built on first use and constant afterwards, which is why value() can search it before taking
    // the lock.
    static const std::map<std::string, std::string> defaults = {
        {"gameServerHost", "127.0.0.1"},
        {"gameServerPort", "8007"},
        {"socketProtocol", "EIO4"},
        {"wireKey", "k5rw8qm4td6yb7ne"},
        {"hashPrefix", "Qp3z"},
        {"hashSuffix", "7vKm"},
        {"appKey", "zarnovi-app-1"},
        {"isEU", "false"},
        {"facebookId", "100000000000001"},
        {"facebookName", "Desktop Player"},
        {"facebookToken", "desktop-token"},
        {"facebookCancelLogin", "false"},
        {"httpConnectTimeoutSeconds", "10"},
        {"httpTotalTimeoutSeconds", "30"},
    };
    return defaults;
}

// Written at start-up (and by tests); the lock makes a late read from a worker thread safe.
std::mutex settingsMutex;
// Callers hold settingsMutex for as long as they use the returned reference.
engine::Config& layers() {
    static engine::Config config;
    return config;
}

// An empty value counts as unset: an empty key or host is never what a file meant.
std::string value(const std::string& name) {
    auto it = compiledDefaults().find(name);
    // A name missing from the table, such as storePageUrl, ends as empty text here, and the caller
    // supplies the default.
    std::string fallback = it == compiledDefaults().end() ? std::string() : it->second;
    std::lock_guard<std::mutex> lock(settingsMutex);
    std::string text = layers().getString(name, fallback);
    return text.empty() ? fallback : text;
}

std::string address(const std::string& name) {
    std::string text = value(name);
    // Text of slashes alone becomes empty and so also gets the game server's address. The lock is
    // free again by then; the nested reads of host and port take it themselves.
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text.empty() ? BuildSettings::gameServerHttpAddress() : text;
}

bool flag(const std::string& name) {
    std::string text = value(name);
    // The match is exact: "True" or "yes" reads as false.
    return text == "true" || text == "1";
}

double seconds(const std::string& name, double fallback) {
    std::string text = value(name);
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "10s" stops at the "s" and gives the fallback. Writing
    // !(parsed > 0) rejects NaN as well as zero and negatives.
    if (text.empty() || *end != '\0' || !(parsed > 0)) return fallback;
    return parsed;
}

}  // namespace

namespace BuildSettings {

void load(const std::string& defaultsFile, const std::string& configFile) {
    std::string overlay = configFile;
    if (overlay.empty()) {
        const char* fromEnvironment = std::getenv("ZARNOVI_CONFIG");
        if (fromEnvironment) overlay = fromEnvironment;
    }
    std::lock_guard<std::mutex> lock(settingsMutex);
    // This also drops earlier set() and overrideServer() values, so those calls belong after
    // load(). Readers wait on the lock and never see a half-loaded set.
    layers().clear();
    if (!defaultsFile.empty()) layers().loadDefaults(defaultsFile);
    if (!overlay.empty()) layers().overlayFile(overlay);
}

bool overrideServer(const std::string& hostAndPort) {
    auto colon = hostAndPort.rfind(':');
    // The last colon splits the text; ":8007" and "localhost:" fail here because one side is
    // empty.
    if (colon == std::string::npos || colon == 0 || colon + 1 == hostAndPort.size()) return false;
    std::string host = hostAndPort.substr(0, colon);
    std::string port = hostAndPort.substr(colon + 1);
    // Digits and length are checked first, so atoi sees at most five digits and cannot overflow;
    // 65536 then fails the range test.
    if (port.find_first_not_of("0123456789") != std::string::npos || port.size() > 5 ||
        std::atoi(port.c_str()) < 1 || std::atoi(port.c_str()) > 65535)
        return false;
    // The host is pasted into an http address, where these characters would end or change the host
    // part.
    if (host.find_first_of("/ ?#@") != std::string::npos) return false;
    set("gameServerHost", host);
    set("gameServerPort", port);
    return true;
}

void set(const std::string& name, const std::string& text) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    layers().set(name, text);
}

void reset() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    layers().clear();
}

std::string gameServerHost() {
    return value("gameServerHost");
}
std::string gameServerPort() {
    return value("gameServerPort");
}
std::string gameServerHttpAddress() {
    return "http://" + gameServerHost() + ":" + gameServerPort();
}
std::string socketProtocol() {
    return value("socketProtocol") == "EIO3" ? "EIO3" : "EIO4";
}
std::string wireKey() {
    return value("wireKey");
}
std::string hashPrefix() {
    return value("hashPrefix");
}
std::string hashSuffix() {
    return value("hashSuffix");
}
std::string appKey() {
    return value("appKey");
}
std::string ipCountryAddress() {
    return address("ipCountryAddress");
}
std::string reachabilityAddress() {
    return address("reachabilityAddress");
}
std::string privacyPolicyAddress() {
    return address("privacyPolicyAddress");
}
std::string storePageUrl() {
    std::string text = value("storePageUrl");
    // Only the derived address gets the "/store" path; a configured one is returned as written.
    return text.empty() ? gameServerHttpAddress() + "/store" : text;
}
std::string graphAddress() {
    return address("graphAddress");
}
std::string pushAddress() {
    return address("pushAddress");
}
bool isEU() {
    return flag("isEU");
}
std::string facebookId() {
    return value("facebookId");
}
std::string facebookName() {
    return value("facebookName");
}
std::string facebookToken() {
    return value("facebookToken");
}
bool facebookCancelLogin() {
    return flag("facebookCancelLogin");
}
double httpConnectTimeoutSeconds() {
    // This 10 serves text that is not a positive number; an unset value already gets the table's
    // 10.
    return seconds("httpConnectTimeoutSeconds", 10);
}
double httpTotalTimeoutSeconds() {
    return seconds("httpTotalTimeoutSeconds", 30);
}

std::string getString(const std::string& name, const std::string& fallback) {
    // A compiled-in default wins over `fallback`: asking for gameServerPort with "1" still gives
    // "8007" when nothing is configured.
    std::string text = value(name);
    return text.empty() ? fallback : text;
}

}  // namespace BuildSettings
