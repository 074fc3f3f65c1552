#pragma once

#include <map>
#include <optional>
#include <string>

#include "net/SEngineIO.h"

// When the table asks again for a profile photo that did not arrive: only after a network
// failure (a user without a photo or with a broken one gets the same answer again), at most
// three times per user while the table lasts, after 1, 2 and then 4 seconds.
class PhotoRetries {
  public:
    static constexpr int kLimit = 3;

    // The pause before asking again, or nothing when it is not asked again.
    std::optional<float> afterFailure(const std::string& userId, SEngineIO::PhotoFailure failure);
    int retriesOf(const std::string& userId) const;

  private:
    std::map<std::string, int> _retries;
};
