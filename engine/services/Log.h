#pragma once

#include <string>

namespace engine {

// printf-style log line to standard error and, once a file is set, to that file too.
// A trailing newline is added. Never log keys, salts or access tokens.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends every later line to `path` as well (the runner points it into the data folder).
// An empty path stops writing to a file.
void setLogFile(const std::string& path);

// Tests observe log lines through a sink; an empty function removes it.
void setLogSink(void (*sink)(const std::string& line));

}  // namespace engine
