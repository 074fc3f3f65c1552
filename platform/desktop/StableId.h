#pragma once

#include <string>

// An id made once per data folder and kept in `fileName` inside the writable directory, so the
// same player on the same desktop keeps the same device and push ids across runs.
// `prefix` starts a new id (16 upper-case hex digits follow). Thread-safe.
std::string stableId(const std::string& fileName, const std::string& prefix);
