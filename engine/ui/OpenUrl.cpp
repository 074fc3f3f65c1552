/*
 * Checks a web address and hands it to an installed callback or, when there is none, to a child
 * process. openURL filters the address first, then copies the callback and program name out of one
 * mutex-guarded state. The lock is released before either copy is used, so a callback may call the
 * setters without deadlocking.
 */
#include "engine/ui/OpenUrl.h"

#include "engine/services/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlBytes = 8192;

struct OpenerState {
    std::mutex mutex;
    std::string program = "xdg-open";
    std::function<bool(const std::string&)> opener;
};

OpenerState& state() {
    static OpenerState s;
    return s;
}

// The prefix must be given in lower case, because only the text is folded.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool isAcceptable(const std::string& url) {
    if (url.empty() || url.size() > kMaxUrlBytes) return false;
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else if (startsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    // Reading the bytes as unsigned lets those from 0x80 up pass; as negative chars they would
    // count as control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' &&
           url[hostStart] != '#';
}

bool launch(const std::string& program, const std::string& url) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()),
                            nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so rc and not errno is logged. A result of
    // true means only that the program was started; its exit status is discarded.
    if (rc != 0) {
        engine::log("openURL: cannot start %s: %s", program.c_str(), std::strerror(rc));
        return false;
    }
    // The browser outlives the call; a waiter reaps the launcher so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool openURL(const std::string& url) {
    if (!isAcceptable(url)) {
        engine::log("openURL: refused an address that is not a plain http or https address");
        return false;
    }
    std::function<bool(const std::string&)> opener;
    std::string program;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        opener = state().opener;
        program = state().program;
    }
    return opener ? opener(url) : launch(program, url);
}

void setUrlLauncherProgram(const std::string& program) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().program = program.empty() ? "xdg-open" : program;
}

void setUrlOpener(std::function<bool(const std::string& url)> opener) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().opener = std::move(opener);
}

}  // namespace engine
