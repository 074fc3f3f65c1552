#pragma once

#include <string>

namespace wire {

// The envelope text of a request: {"en":"<code>","data":<data text>}, both inserted verbatim.
std::string envelopeText(const std::string& code, const std::string& dataText);

// XXTEA under `key`, then Base64. Cannot fail.
std::string encryptToText(const std::string& plain, const std::string& key);

// Base64 (lenient reading), then XXTEA under `key`; empty when the text does not decode or
// the length word is out of range.
std::string decryptFromText(const std::string& text, const std::string& key);

// Three rounds of sha256(prefix + value + suffix).
std::string saltedHash(const std::string& value, const std::string& prefix,
                       const std::string& suffix);

}  // namespace wire
