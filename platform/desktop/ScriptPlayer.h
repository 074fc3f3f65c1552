#pragma once

#include <optional>
#include <string>
#include <vector>

// What a script step acts on; the runner implements it on the director and its input.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    // The `index`-th (from 1, front to back) node called `name` that a person could tap.
    virtual bool canTap(const std::string& name, int index) = 0;
    // False when there is no such node.
    virtual bool tapNamed(const std::string& name, int index) = 0;
    virtual void tapAt(float x, float y) = 0;
    virtual void typeText(const std::string& text) = 0;
    virtual void pressBack() = 0;
    virtual void screenshot(const std::string& name) = 0;
    // Writes NAME.txt: the visible nodes of the running scene, one a line.
    virtual void dump(const std::string& name) = 0;
    // The number of the screen showing (the createScene number).
    virtual int currentScreen() = 0;
    // Logs one "stats ..." line: live nodes, cached textures, input listeners, resident memory.
    virtual void logStats() = 0;
};

// Steps of an automated run, one a line; blank lines and lines starting with "#" are skipped.
// Steps run one a frame; "wait" and "await" hold the following ones. The steps are listed in
// platform/desktop/README.md.
class ScriptPlayer {
  public:
    struct Step {
        enum class Kind {
            Wait,
            AwaitName,
            AwaitScreen,
            TapName,
            TapNameIfThere,
            TapPoint,
            Type,
            Back,
            Shot,
            Dump,
            Stats,
            Quit
        };
        Kind kind = Kind::Back;
        std::string text;
        int index = 1;       // the K of "NAME:K"; the screen number of "await scene N"
        double seconds = 0;  // of "wait", and the bound of "await"
        float x = 0, y = 0;
    };

    static constexpr double kAwaitSeconds = 30;

    // Nothing, with "line N: why" in `error`, when a line is not a step.
    static std::optional<ScriptPlayer> parse(const std::string& script, std::string& error);

    // Advances by `seconds` and runs at most one due step on `target`.
    void update(double seconds, ScriptTarget& target);
    bool finished() const { return next >= steps.size() && !awaiting; }
    // A "quit" step has run: the runner ends as it would at --exit-after.
    bool quitAsked() const { return quit; }
    const std::vector<Step>& allSteps() const { return steps; }

  private:
    void run(size_t index, ScriptTarget& target);
    bool awaitedHolds(ScriptTarget& target) const;

    std::vector<Step> steps;
    size_t next = 0;
    double waitLeft = 0;
    std::optional<size_t> awaiting;  // the "await" step holding the rest
    double awaitedFor = 0;
    bool quit = false;
};
