#pragma once

#include <optional>
#include <string>
#include <vector>

// The runner's command line.
struct RunnerOptions {
    bool headless = false;
    bool noDraw = false;  // implies headless
    std::string server;   // HOST:PORT, checked
    std::string configFile;
    std::string dataDir;
    std::string screenshotsDir;
    std::string scriptFile;
    double exitAfterSeconds = 0;  // 0: run until the window closes or the game ends
    bool help = false;

    // Parses argv[1..]; on a bad argument returns nothing and says why in `error`.
    static std::optional<RunnerOptions> parse(const std::vector<std::string>& args,
                                              std::string& error);
    static const char* usage();
};
