#pragma once

#include <optional>
#include <string>
#include <vector>

// What a script step acts on; the runner implements it on the director and its input.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    // False when no node of that name could be tapped.
    virtual bool tapNamed(const std::string& name) = 0;
    virtual void tapAt(float x, float y) = 0;
    virtual void typeText(const std::string& text) = 0;
    virtual void pressBack() = 0;
    virtual void screenshot(const std::string& name) = 0;
};

// Steps of an automated run, one a line: "wait SECONDS", "tap NAME", "tap X Y" (design
// points, origin lower left), "type TEXT", "back", "shot NAME". Blank lines and lines
// starting with "#" are skipped. Steps run one a frame; a wait holds the following ones.
class ScriptPlayer {
  public:
    struct Step {
        enum class Kind { Wait, TapName, TapPoint, Type, Back, Shot } kind;
        std::string text;
        double seconds = 0;
        float x = 0, y = 0;
    };

    // Nothing, with "line N: why" in `error`, when a line is not a step.
    static std::optional<ScriptPlayer> parse(const std::string& script, std::string& error);

    // Advances by `seconds` and runs at most one due step on `target`.
    void update(double seconds, ScriptTarget& target);
    bool finished() const { return next >= steps.size(); }
    const std::vector<Step>& allSteps() const { return steps; }

  private:
    std::vector<Step> steps;
    size_t next = 0;
    double waitLeft = 0;
};
