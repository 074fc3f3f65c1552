#pragma once

#include "net/NetSettings.h"

// The network engine's settings as the local game server expects them (config/defaults.json),
// on a port nothing listens on, so a stray photo upload fails at once.
inline NetSettings netTestSettings() {
    NetSettings settings;
    settings.serverHost = "127.0.0.1";
    settings.serverPort = "1";
    settings.wireKey = "k5rw8qm4td6yb7ne";
    settings.hashPrefix = "Qp3z";
    settings.hashSuffix = "7vKm";
    settings.appKey = "zarnovi-app-1";
    settings.deviceId = "VOLTEM8603519274";
    settings.version = "1.0";
    return settings;
}
