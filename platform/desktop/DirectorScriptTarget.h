#pragma once

#include <string>

#include "platform/desktop/ScriptPlayer.h"

namespace engine {
class Node;
}

// Script steps acted out on the running scene, as a person at the window would.
class DirectorScriptTarget : public ScriptTarget {
  public:
    // `shotsDir` receives "shot NAME" pictures as NAME.png and "dump NAME" as NAME.txt.
    explicit DirectorScriptTarget(std::string shotsDir) : shotsDir(std::move(shotsDir)) {}

    bool canTap(const std::string& name, int index) override;
    bool tapNamed(const std::string& name, int index) override;
    void tapAt(float x, float y) override;
    void typeText(const std::string& text) override;
    void pressBack() override;
    void screenshot(const std::string& name) override;
    void dump(const std::string& name) override;
    int currentScreen() override;
    void logStats() override;

    // The `index`-th (from 1, front to back) node called `name` that a person could tap: it
    // and its parents visible and enabled, a size on screen that is not zero; nullptr when
    // there are fewer.
    static engine::Node* findTappable(engine::Node* root, const std::string& name, int index = 1);

  private:
    std::string pathFor(const std::string& name, const char* extension) const;

    std::string shotsDir;
};
