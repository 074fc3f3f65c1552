#pragma once

#include <string>

#include "platform/desktop/ScriptPlayer.h"

namespace engine {
class Node;
}

// Script steps acted out on the running scene, as a person at the window would.
class DirectorScriptTarget : public ScriptTarget {
  public:
    // `shotsDir` receives "shot NAME" pictures as NAME.png.
    explicit DirectorScriptTarget(std::string shotsDir) : shotsDir(std::move(shotsDir)) {}

    bool tapNamed(const std::string& name) override;
    void tapAt(float x, float y) override;
    void typeText(const std::string& text) override;
    void pressBack() override;
    void screenshot(const std::string& name) override;

    // The front-most node called `name` that a person could tap: it and its parents visible
    // and enabled, a size on screen that is not zero; nullptr when there is none.
    static engine::Node* findTappable(engine::Node* root, const std::string& name);

  private:
    std::string shotsDir;
};
