#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Node;
}

// `root` and the nodes under it.
size_t countNodes(const engine::Node* root);

// Resident memory of this process in kilobytes; 0 where the system does not tell.
size_t residentKilobytes();

// "stats nodes=N textures=T listeners=L rss_kb=R scene_nodes=S": nodes alive in the process,
// textures in the cache, input listeners registered, resident memory, and the nodes of the
// scene under `root` (0 without one).
std::string runtimeStatsLine(const engine::Node* root);
