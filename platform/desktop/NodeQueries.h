#pragma once

#include <optional>
#include <string>

namespace engine {
class Node;
}

// What the runner's script steps ask of a node, whatever its kind.

// Whether a widget that can be switched off is on; nothing for other nodes.
std::optional<bool> enabledState(const engine::Node* node);
// Its content covers some area on screen (not zero-sized, not squashed flat).
bool hasSizeOnScreen(const engine::Node* node);
// The picture or sprite-frame name it draws; empty when it draws none or one made in code.
std::string pictureName(const engine::Node* node);
