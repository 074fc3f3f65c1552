#pragma once

#include <string_view>

namespace engine {

// RapidJSON parses, copies, writes and frees nested values recursively: untrusted text nested
// thousands deep would overflow the stack. Every reader of network text checks it first.
constexpr int kMaxJsonNesting = 64;

// True when no array or object in `json` lies more than `maxDepth` levels deep (the outermost
// counts as 1). Brackets inside strings do not count. Says nothing about validity.
bool jsonNestingWithin(std::string_view json, int maxDepth = kMaxJsonNesting);

}  // namespace engine
