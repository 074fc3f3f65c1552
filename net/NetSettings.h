#pragma once

#include <functional>
#include <string>

#include "engine/services/SocketIO.h"

// Everything the network engine needs to know about the game's build and host, handed over
// by the application once at start (SEngineIO::start); the engine reads no setting itself.
// The wire key, the salts and the application key are secrets: never log them.
struct NetSettings {
    // The facts of a sign-up that become known only while the game runs.
    struct SignupFacts {
        std::string countryCode;  // from the IP-to-country lookup
        std::string pushId;       // from the push plug-in
        int consent = 0;          // 1 once the player has given consent
    };

    std::string serverHost;
    std::string serverPort;
    engine::network::SIOProtocol protocol = engine::network::SIOProtocol::EIO4;
    std::string wireKey;
    std::string hashPrefix;
    std::string hashSuffix;
    std::string appKey;
    std::string deviceId;  // the host's unique id; only its salted hash is sent
    std::string version;   // the application's version text
    // Asked each time a sign-up is sent; empty facts when unset.
    std::function<SignupFacts()> signupFacts;
};
