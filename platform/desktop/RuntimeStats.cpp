/*
 * Builds a one-line snapshot of the process's resource use from engine counters, the system's
 * status file and a walk of the node tree.
 */
#include "platform/desktop/RuntimeStats.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Node.h"
#include "engine/render/TextureCache.h"

size_t countNodes(const engine::Node* root) {
    if (!root) return 0;
    size_t count = 1;
    // A root with two childless children gives 1 + 1 + 1 = 3.
    for (const engine::Node* child : root->getChildren())
        count += countNodes(child);
    return count;
}

size_t residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the six characters of "VmRSS:"; strtoul then passes over the blanks and stops at
        // the unit. If the file cannot be opened, the loop never runs and the result is 0.
        if (line.rfind("VmRSS:", 0) == 0) return std::strtoul(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

std::string runtimeStatsLine(const engine::Node* root) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "stats nodes=%zu textures=%zu listeners=%zu rss_kb=%zu scene_nodes=%zu",
                  engine::Node::liveCount(), engine::TextureCache::getInstance()->size(),
                  engine::Director::getInstance()->getEventDispatcher()->listenerCount(),
                  residentKilobytes(), countNodes(root));
    return line;
}
