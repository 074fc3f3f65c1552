#pragma once

#include <string>

// Settings of the build: config/defaults.json, then a file named by --config or ZARNOVI_CONFIG,
// then the runner's --server HOST:PORT. Every accessor has a compiled-in default equal to the
// documented value, so a missing or broken file changes nothing on the wire.
// The wire key, the salts, the application key and the access token are secrets: never log them.
// An address is a scheme, host and optional port without a trailing slash.
namespace BuildSettings {

// Loads the layers in order; a missing or malformed file is one log line and is skipped.
// `configFile` empty means ZARNOVI_CONFIG, when set. Safe to call again (tests, the runner).
void load(const std::string& defaultsFile, const std::string& configFile);
// --server HOST:PORT; false (and nothing changed) when the text is not of that form.
bool overrideServer(const std::string& hostAndPort);
// One value by name, above every file (tests, the runner's own switches).
void set(const std::string& name, const std::string& value);
// Back to the compiled-in defaults only.
void reset();

std::string gameServerHost();  // "127.0.0.1"
std::string gameServerPort();  // "8007"
// "http://" + host + ":" + port, the default of every address setting below.
std::string gameServerHttpAddress();
std::string socketProtocol();  // "EIO4" or "EIO3"; anything else reads as "EIO4"
std::string wireKey();         // secret
std::string hashPrefix();      // secret
std::string hashSuffix();      // secret
std::string appKey();          // secret, 13 ASCII characters
std::string ipCountryAddress();
std::string reachabilityAddress();
std::string privacyPolicyAddress();
std::string storePageUrl();
std::string graphAddress();
std::string pushAddress();
bool isEU();                         // desktop host; "true"/"1" are true, default false
std::string facebookId();            // desktop plug-in identity
std::string facebookName();          // desktop plug-in identity
std::string facebookToken();         // desktop plug-in identity, secret
bool facebookCancelLogin();          // desktop plug-in answers a login with "cancel"
double httpConnectTimeoutSeconds();  // 10
double httpTotalTimeoutSeconds();    // 30

// Any other setting by name (desktop host switches such as the picture path), with fallback.
std::string getString(const std::string& name, const std::string& fallback);

}  // namespace BuildSettings
