/*
 * Formats a printf-style line and writes it to standard error, an optional file and an optional
 * sink. Formatting runs without the lock; one mutex then guards the file, the sink and the order
 * of lines across threads.
 */
#include "engine/services/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex gLogMutex;
FILE* gLogFile = nullptr;
void (*gSink)(const std::string&) = nullptr;

}  // namespace

void log(const char* format, ...) {
    char stackBuffer[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf consumes args, so the second pass for long lines needs its own copy.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (needed < 0) {
        line = format;
    } else if (static_cast<size_t>(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, static_cast<size_t>(needed));
    } else {
        // One extra byte for the terminating null: 2000 characters need 2001, and the second
        // resize drops it again.
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(copy);

    std::lock_guard<std::mutex> lock(gLogMutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (gLogFile) {
        std::fprintf(gLogFile, "%s\n", line.c_str());
        std::fflush(gLogFile);
    }
    // The sink runs with the mutex held, so it must not call log itself.
    if (gSink) gSink(line);
}

void setLogFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gLogFile) std::fclose(gLogFile);
    gLogFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (!path.empty() && !gLogFile) std::fprintf(stderr, "log: cannot open %s\n", path.c_str());
}

void setLogSink(void (*sink)(const std::string& line)) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    gSink = sink;
}

}  // namespace engine
