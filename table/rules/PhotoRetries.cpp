/*
 * Counts the retries granted to each user and derives the next pause from that count.
 */
#include "table/rules/PhotoRetries.h"

std::optional<float> PhotoRetries::afterFailure(const std::string& userId,
                                                SEngineIO::PhotoFailure failure) {
    if (failure != SEngineIO::PhotoFailure::Network || userId.empty()) return std::nullopt;
    int& retries = _retries[userId];
    if (retries >= kLimit) return std::nullopt;
    // Counts 0, 1 and 2 give 1, 2 and 4 seconds; the next failure finds 3 and is refused above.
    return static_cast<float>(1 << retries++);
}

int PhotoRetries::retriesOf(const std::string& userId) const {
    const auto found = _retries.find(userId);
    return found == _retries.end() ? 0 : found->second;
}
