/*
 * Reads the argument list in one left-to-right pass: flags take effect at once, while other
 * options consume the argument after them. The first bad argument ends the pass with a reason in
 * `error`. The server address is checked only after the loop, so a repeated --server is judged by
 * its last value.
 */
#include "platform/desktop/RunnerOptions.h"

#include <cmath>
#include <cstdlib>

namespace {
// Splits at the last colon: "a:b:80" gives port 80 and host "a:b". The host only has to be
// non-empty.
bool isHostAndPort(const std::string& text) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    const std::string port = text.substr(colon + 1);
    // Digits only, because strtol would also take a sign or leading blanks. "99999" passes here
    // and fails the range check below.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    long number = std::strtol(port.c_str(), nullptr, 10);
    return number >= 1 && number <= 65535;
}
}  // namespace

const char* RunnerOptions::usage() {
    return "usage: zarnovi [--headless] [--no-draw] [--server HOST:PORT] [--config FILE]\n"
           "               [--data-dir DIR] [--screenshots DIR] [--script FILE]\n"
           "               [--exit-after SECONDS]\n";
}

std::optional<RunnerOptions> RunnerOptions::parse(const std::vector<std::string>& args,
                                                  std::string& error) {
    RunnerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless" || name == "--no-draw") {
            options.headless = true;
            options.noDraw = options.noDraw || name == "--no-draw";
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // Stays null for --exit-after as well, whose value is a number and is read further down.
        std::string* target = name == "--server"        ? &options.server
                              : name == "--config"      ? &options.configFile
                              : name == "--data-dir"    ? &options.dataDir
                              : name == "--screenshots" ? &options.screenshotsDir
                              : name == "--script"      ? &options.scriptFile
                                                        : nullptr;
        if (!target && name != "--exit-after") {
            error = "unknown option " + name;
            return std::nullopt;
        }
        // An empty value is refused like a missing one, so an empty `server` after the loop means
        // the option was not given.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (target) {
            *target = value;
            continue;
        }
        char* end = nullptr;
        double seconds = std::strtod(value.c_str(), &end);
        // strtod accepts "inf" and "nan", hence the isfinite test; "5s" fails because parsing
        // stops at the "s". Zero is refused since it stands for no limit.
        if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0) {
            error = "--exit-after needs a positive number of seconds, not " + value;
            return std::nullopt;
        }
        options.exitAfterSeconds = seconds;
    }
    if (!options.server.empty() && !isHostAndPort(options.server)) {
        error = "--server needs HOST:PORT, not " + options.server;
        return std::nullopt;
    }
    return options;
}
