#include "platform/desktop/ScriptPlayer.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/services/Log.h"

namespace {
bool number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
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
        const std::string rest = space == std::string::npos ? "" : trimmed(line.substr(space + 1));
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        Step step{Step::Kind::Back, {}, 0, 0, 0};
        if (command == "wait") {
            if (!number(rest, step.seconds) || step.seconds < 0)
                return fail("wait needs seconds, not \"" + rest + "\"");
            step.kind = Step::Kind::Wait;
        } else if (command == "tap") {
            std::istringstream words(rest);
            std::string first, second, extra;
            words >> first >> second >> extra;
            double x = 0, y = 0;
            if (first.empty()) return fail("tap needs a name or X Y");
            if (!second.empty() && extra.empty() && number(first, x) && number(second, y)) {
                step.kind = Step::Kind::TapPoint;
                step.x = static_cast<float>(x);
                step.y = static_cast<float>(y);
            } else {
                step.kind = Step::Kind::TapName;
                step.text = rest;
            }
        } else if (command == "type") {
            step.kind = Step::Kind::Type;
            step.text = rest;
        } else if (command == "back") {
            if (!rest.empty()) return fail("back takes nothing");
        } else if (command == "shot") {
            if (rest.empty() || rest.find('/') != std::string::npos ||
                rest.find("..") != std::string::npos)
                return fail("shot needs a plain file name");
            step.kind = Step::Kind::Shot;
            step.text = rest;
        } else {
            return fail("unknown step \"" + command + "\"");
        }
        player.steps.push_back(step);
    }
    return player;
}

void ScriptPlayer::update(double seconds, ScriptTarget& target) {
    if (waitLeft > 0) {
        waitLeft -= seconds;
        if (waitLeft > 0) return;
    }
    if (finished()) return;
    const Step& step = steps[next++];
    switch (step.kind) {
        case Step::Kind::Wait:
            waitLeft = step.seconds;
            break;
        case Step::Kind::TapName:
            if (!target.tapNamed(step.text))
                engine::log("script: nothing named \"%s\" to tap", step.text.c_str());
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
    }
}
