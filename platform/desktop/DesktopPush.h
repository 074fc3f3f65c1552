#pragma once

#include <string>

#include "app/PushPlugin.h"

// The desktop stand-in for the push service: the device's push id is a stable id kept in the
// writable directory; posted notifications go as JSON to pushAddress + "/push/notifications".
class DesktopPush : public PushImpl {
  public:
    void init() override;
    void idsAvailable() override;
    void postNotification(const std::string& payload) override;
};
