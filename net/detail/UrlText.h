#pragma once

#include <string>

namespace wire {

// Percent-encodes every byte but the unreserved ones (letters, digits, "-", ".", "_", "~"),
// so the text reads back exactly as a form value or as one path segment.
std::string percentEncode(const std::string& text);

// The last path component of an address: the text after its last "/", or all of it.
std::string lastPathComponent(const std::string& url);

// A name that stays inside one folder: not empty, not "." or "..", no "/" or "\\", no NUL.
bool isPlainFileName(const std::string& name);

}  // namespace wire
