/*
 * Parses the command line and starts the game, whose result becomes the exit code; bad arguments
 * give 2 with usage on stderr, help gives 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/Runner.h"
#include "platform/desktop/RunnerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = RunnerOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zarnovi: %s\n%s", error.c_str(), RunnerOptions::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(RunnerOptions::usage(), stdout);
        return 0;
    }
    return runGame(*options);
}
