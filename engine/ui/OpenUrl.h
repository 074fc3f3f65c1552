#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web address in the system browser. Only "http://" and "https://" addresses with a
// host and no white space or control characters are accepted; anything else is refused with
// a log line. True when the address was handed on.
bool openURL(const std::string& url);

// The desktop hands addresses to this program (default "xdg-open", found through PATH) as its
// only argument, never through a shell.
void setUrlLauncherProgram(const std::string& program);

// Platforms without a launcher program (the Android bridge) take accepted addresses here; an
// empty function restores the launcher program.
void setUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace engine
