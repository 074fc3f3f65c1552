/*
 * Gives tests control over the things around the code: the main-thread queue, a child server, a
 * scratch folder and the log. Waiting is done by draining the queue on the calling thread, so
 * callbacks run inside the pump calls and not behind the test's back. A child reports its port
 * through a pipe before its constructor returns, and is killed and reaped on destruction. Captured
 * log lines sit in one process-wide list under a mutex, so one capture at a time is the rule.
 */
#include "TestSupport.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

extern char** environ;

namespace testsupport {

bool pumpUntil(const std::function<bool()>& done, int limitMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // Drains before asking and asks before looking at the clock, so even a limit of zero gets one
    // full round and work that arrives at the last moment still counts.
    for (;;) {
        engine::MainThreadQueue::instance().drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Sleeps for up to a millisecond or until something is posted, which keeps the loop from
        // spinning.
        engine::MainThreadQueue::instance().waitForPosts(std::chrono::milliseconds(1));
    }
}

void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

Peer::Peer(std::vector<std::string> argv) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child writes to the pipe as its standard output and has no use for the read end.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    // The spawn call finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    int rc = posix_spawnp(&_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    std::string line;
    char c;
    // Ends at the newline or at end of file. The latter works because the parent has closed its
    // own copy of the write end; otherwise a child that died silently would leave this read
    // blocked forever.
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    if (line.rfind("PORT ", 0) != 0) {
        // The destructor does not run for an object whose constructor throws, so the child must be
        // stopped here.
        kill();
        throw std::runtime_error("peer did not report a port (got \"" + line +
                                 "\"); were its npm packages installed with tools/setup/npm-deps?");
    }
    // Skips the five characters of "PORT ", so "PORT 8080" gives 8080.
    _port = std::atoi(line.c_str() + 5);
}

Peer::~Peer() {
    kill();
}

void Peer::kill() {
    // Makes a second call harmless, as when a test kills the server and the destructor follows. It
    // also keeps -1 away from the system call, where it would mean every process that may be
    // signalled.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
}

std::vector<std::string> sioServerCommand(const std::string& mode,
                                          const std::vector<std::string>& extra) {
    const char* root = std::getenv("ZARNOVI_SOURCE_DIR");
    std::string script =
        std::string(root ? root : ".") + "/tests/unit/engine-services/sioserver/server.js";
    std::vector<std::string> argv{"node", script, mode};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

TempDir::TempDir() {
    // mkdtemp replaces the six X characters in place, so the string holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarnovi-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken permissions away from the folder, and without them its contents could
    // not be removed. Errors go into ec because a destructor must not throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
}

namespace {
std::mutex gLinesMutex;
std::vector<std::string> gLines;
void sink(const std::string& line) {
    std::lock_guard<std::mutex> lock(gLinesMutex);
    gLines.push_back(line);
}
}  // namespace

LogCapture::LogCapture() {
    {
        std::lock_guard<std::mutex> lock(gLinesMutex);
        gLines.clear();
    }
    engine::setLogSink(sink);
}

LogCapture::~LogCapture() {
    engine::setLogSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(gLinesMutex);
    return gLines;
}

int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    // Searches a copy, so the mutex is not held while the lines are compared.
    for (const auto& line : lines())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace testsupport
