/*
 * Parses a whole script into a list of steps, then plays it against a ScriptTarget as the runner
 * calls `update` with the elapsed time. A bad line anywhere rejects the script before a step has
 * run. During play, `waitLeft` and `awaiting` hold the list back, and `next` marks the step to run
 * once neither does. A step that fails during play does not stop the ones after it.
 */
#include "platform/desktop/ScriptPlayer.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/services/Log.h"

namespace {
// The whole text must be a finite number: "1.5" passes, "2s" and "inf" do not. `out` may be
// overwritten even on failure, so callers use it only after true.
bool number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

// Takes digits only, without a sign; the limit of six keeps the value well within an int. `out` is
// left alone on failure.
bool wholeNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::atoi(text.c_str());
    return true;
}

// Stripping "\r" lets scripts with Windows line endings parse, as getline removes only the "\n".
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Refuses slashes and ".." so that the text names a file and not a path to another folder.
bool plainFileName(const std::string& text) {
    return !text.empty() && text.find('/') == std::string::npos &&
           text.find("..") == std::string::npos;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// "NAME" or "NAME:K" (K from 1) into the step; false for a K of 0 or an empty name.
bool readTarget(const std::string& text, ScriptPlayer::Step& step) {
    // Starts with the whole text as the name and 1 as the number, and splits only if digits follow
    // the last colon. "a:b:2" becomes "a:b" and 2, while "a:b" stays whole with 1.
    step.text = text;
    step.index = 1;
    const size_t colon = text.rfind(':');
    int k = 0;
    if (colon != std::string::npos && wholeNumber(text.substr(colon + 1), k)) {
        step.text = text.substr(0, colon);
        step.index = k;
    }
    return !step.text.empty() && step.index >= 1;
}

std::string describe(const ScriptPlayer::Step& step) {
    if (step.kind == ScriptPlayer::Step::Kind::AwaitScreen)
        return "scene " + std::to_string(step.index);
    return step.text + ":" + std::to_string(step.index);
}
}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::parse(const std::string& script, std::string& error) {
    ScriptPlayer player;
    std::istringstream lines(script);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        size_t space = line.find_first_of(" \t");
        const std::string command = line.substr(0, space);
        // Without a blank, `space` is npos: the substr above then yields the whole line as the
        // command, and the rest must be set to empty here.
        const std::string rest = space == std::string::npos ? "" : trimmed(line.substr(space + 1));
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        Step step;
        if (command == "wait") {
            if (!number(rest, step.seconds) || step.seconds < 0)
                return fail("wait needs seconds, not \"" + rest + "\"");
            step.kind = Step::Kind::Wait;
        } else if (command == "await") {
            std::vector<std::string> w = words(rest);
            step.seconds = kAwaitSeconds;
            const bool screen = !w.empty() && w[0] == "scene";
            // The position of the optional seconds: word 2 in "await scene 3 5", word 1 in "await
            // Shop 5". One more word than that is an error. `number` overwrites the default bound
            // set above.
            const size_t bound = screen ? 2 : 1;
            if (w.size() > bound &&
                (w.size() > bound + 1 || !number(w[bound], step.seconds) || step.seconds <= 0))
                return fail("await takes NAME[:K] or scene N, then at most a number of seconds");
            if (screen) {
                // Needed for a bare "await scene", which the length test above lets through.
                if (w.size() < 2 || !wholeNumber(w[1], step.index))
                    return fail("await scene needs a screen number");
                step.kind = Step::Kind::AwaitScreen;
            } else {
                if (w.empty() || !readTarget(w[0], step))
                    return fail("await needs NAME or NAME:K (K from 1)");
                step.kind = Step::Kind::AwaitName;
            }
        } else if (command == "tap") {
            std::vector<std::string> w = words(rest);
            double x = 0, y = 0;
            if (w.empty()) return fail("tap needs a name or X Y");
            // Only exactly two numbers make a point. Otherwise the whole rest is the name, so "tap
            // Big Button:2" works with a blank in it, whereas "await" takes its name from a single
            // word.
            if (w.size() == 2 && number(w[0], x) && number(w[1], y)) {
                step.kind = Step::Kind::TapPoint;
                step.x = static_cast<float>(x);
                step.y = static_cast<float>(y);
            } else {
                if (!readTarget(rest, step)) return fail("tap NAME:K counts K from 1");
                step.kind = Step::Kind::TapName;
            }
        } else if (command == "tapif") {
            if (!readTarget(rest, step)) return fail("tapif needs NAME or NAME:K (K from 1)");
            step.kind = Step::Kind::TapNameIfThere;
        } else if (command == "type") {
            step.kind = Step::Kind::Type;
            step.text = rest;
        } else if (command == "back" || command == "stats" || command == "quit") {
            if (!rest.empty()) return fail(command + " takes nothing");
            // "back" sets no kind because a new Step already starts as Back.
            if (command == "stats") step.kind = Step::Kind::Stats;
            if (command == "quit") step.kind = Step::Kind::Quit;
        } else if (command == "shot" || command == "dump") {
            if (!plainFileName(rest)) return fail(command + " needs a plain file name");
            step.kind = command == "shot" ? Step::Kind::Shot : Step::Kind::Dump;
            step.text = rest;
        } else {
            return fail("unknown step \"" + command + "\"");
        }
        player.steps.push_back(step);
    }
    return player;
}

// Call only while `awaiting` is set, as it is dereferenced unchecked.
bool ScriptPlayer::awaitedHolds(ScriptTarget& target) const {
    const Step& step = steps[*awaiting];
    if (step.kind == Step::Kind::AwaitScreen) return target.currentScreen() == step.index;
    return target.canTap(step.text, step.index);
}

void ScriptPlayer::update(double seconds, ScriptTarget& target) {
    // The frame that uses up the wait goes on to the next step. With "wait 1" and frames of 0.4 s,
    // 0.6 and 0.2 are left, then the third frame passes zero and runs it. The overshoot is not
    // carried into a later wait.
    if (waitLeft > 0) {
        waitLeft -= seconds;
        if (waitLeft > 0) return;
    }
    if (awaiting) {
        awaitedFor += seconds;
        // The condition is tested before the time limit, so a target that appears on the very last
        // frame still counts. On a timeout the script logs it and carries on.
        if (!awaitedHolds(target)) {
            const Step& step = steps[*awaiting];
            if (awaitedFor < step.seconds) return;
            engine::log("script: gave up awaiting %s after %.0f s", describe(step).c_str(),
                        step.seconds);
        }
        awaiting.reset();
    }
    // `next` moves on before the step runs, so `finished()` can be true right after the last step;
    // a pending "await" still keeps it false.
    if (next < steps.size()) run(next++, target);
}

void ScriptPlayer::run(size_t index, ScriptTarget& target) {
    const Step& step = steps[index];
    switch (step.kind) {
        case Step::Kind::Wait:
            waitLeft = step.seconds;
            break;
        case Step::Kind::AwaitName:
        case Step::Kind::AwaitScreen:
            awaiting = index;
            awaitedFor = 0;
            // When the condition already holds, nothing is left pending and the following step is
            // due at the next update. Otherwise `update` repeats the test, counting time from
            // zero.
            if (awaitedHolds(target)) awaiting.reset();
            break;
        case Step::Kind::TapName:
            if (!target.tapNamed(step.text, step.index))
                engine::log("script: nothing named \"%s\" (number %d) to tap", step.text.c_str(),
                            step.index);
            break;
        case Step::Kind::TapNameIfThere:
            // Asks first so that a missing node is passed over silently, where "tap" would log it.
            if (target.canTap(step.text, step.index)) target.tapNamed(step.text, step.index);
            break;
        case Step::Kind::TapPoint:
            target.tapAt(step.x, step.y);
            break;
        case Step::Kind::Type:
            target.typeText(step.text);
            break;
        case Step::Kind::Back:
            target.pressBack();
            break;
        case Step::Kind::Shot:
            target.screenshot(step.text);
            break;
        case Step::Kind::Dump:
            target.dump(step.text);
            break;
        case Step::Kind::Stats:
            target.logStats();
            break;
        case Step::Kind::Quit:
            // Only raises the flag for the caller; `update` does not look at it.
            quit = true;
            break;
    }
}
