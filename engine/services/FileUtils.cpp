/*
 * Finds, reads and writes files by short name. Reads go through fullPathForFilename(), which tries
 * the search paths and then the writable folder; writes and removals go through resolve(), which
 * uses the writable folder alone. _mutex guards the two path settings and is held only while they
 * are read or changed, so file access itself runs unlocked. A name just written can therefore
 * still read back as a different file if a search path holds the same name.
 */
#include "engine/services/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/services/Log.h"

namespace engine {
namespace {

std::string withSlash(std::string path) {
    // Empty text stays empty, so it does not turn into "/", the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    // A folder with the wanted name does not match, and the search moves on to the next path.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && isAbsolute(xdg)) return withSlash(xdg) + "zarnovi/";
    const char* home = std::getenv("HOME");
    if (home && *home) return withSlash(home) + ".local/share/zarnovi/";
    // No $HOME (a service, a bare container): the account's home, never a shared folder.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        return withSlash(account->pw_dir) + ".local/share/zarnovi/";
    // Last resort, relative to the working folder.
    return "zarnovi-data/";
}

std::string defaultResourcePath() {
    const char* env = std::getenv("ZARNOVI_RESOURCES");
    if (env && *env) return withSlash(env);
#ifdef ZARNOVI_RESOURCE_DIR
    return withSlash(ZARNOVI_RESOURCE_DIR);
#else
    return "resources/";
#endif
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // write() may take only part of the data, so the loop goes on from where it stopped. A
        // call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : _searchPaths{defaultResourcePath()} {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const auto& p : paths)
        _searchPaths.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Slashes are added on entry, so a lookup can join folder and name directly.
    auto p = withSlash(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    // Works on copies from getters that lock for themselves; _mutex is not recursive and must not
    // be held here. The writable folder is added at each lookup, so a later setWritablePath()
    // takes effect at once. Asking for it may also create it.
    std::vector<std::string> paths = getSearchPaths();
    paths.push_back(getWritablePath());
    for (const auto& dir : paths) {
        std::string candidate = dir + name;
        // Absolute, so the path found means the same file when it is handed back in.
        if (isRegularFile(candidate))
            return isAbsolute(candidate)
                       ? candidate
                       : std::filesystem::absolute(candidate).lexically_normal().string();
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return getDataFromFile(name, SIZE_MAX);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log("files: %s not found", name.c_str());
        return {};
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        log("files: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return {};
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[64 * 1024];
    size_t n;
    // Each read asks for no more than is still allowed: with a limit of 100000, the first takes up
    // to 65536 bytes and the next 34464 after a full first read. The size test comes first, so a
    // limit of 0 reads nothing.
    while (bytes.size() < maxBytes &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, maxBytes - bytes.size()), f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    // Must be asked before fclose() ends the stream. After an error the bytes read so far are
    // thrown away, so a caller does not take part of a file for the whole.
    bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) {
        log("files: read error in %s", path.c_str());
        return {};
    }
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    auto bytes = getDataFromFile(name);
    return std::string(bytes.begin(), bytes.end());
}

std::string FileUtils::resolve(const std::string& path) const {
    return isAbsolute(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeFileAtomically(const std::string& path,
                                    const std::vector<uint8_t>& bytes) const {
    if (path.empty() || path.back() == '/') {
        log("files: cannot write to \"%s\": not a file name", path.c_str());
        return false;
    }
    std::string target = resolve(path);
    auto slash = target.rfind('/');
    // A file directly under "/" has no folder to create. The result is ignored, because a missing
    // folder makes mkstemp() fail just below and is logged there.
    if (slash != std::string::npos && slash > 0) createDirectories(target.substr(0, slash));
    // Placed beside the target because rename() cannot cross file systems. mkstemp() replaces the
    // X's with a unique ending, so two writers of one target do not share a temporary file.
    std::string temp = target + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("files: cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; the finished file gets ordinary permissions.
    bool ok =
        ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved before close() can overwrite it.
    int savedErrno = errno;
    // close() comes first in the test so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    // fsync() has already succeeded here, so the target name is not given to data that is still
    // waiting to be written.
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
    // Still ok means that rename() failed, so its error is the one to report; it is read before
    // unlink() can change it.
    if (ok) savedErrno = errno;
    ::unlink(temp.c_str());
    log("files: cannot write %s: %s", target.c_str(), std::strerror(savedErrno));
    return false;
}

bool FileUtils::writeStringAtomically(const std::string& path, const std::string& text) const {
    return writeFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) return false;
    std::string target = resolve(path);
    if (::unlink(target.c_str()) == 0) return true;
    // A file that was not there returns false without a log line.
    if (errno != ENOENT) log("files: cannot remove %s: %s", target.c_str(), std::strerror(errno));
    return false;
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The default is worked out again at each call while no folder is set.
        path = _writablePath.empty() ? defaultWritablePath() : _writablePath;
    }
    // Done after the lock is released. The path is returned even when the folder cannot be made,
    // and the later file operation then fails by itself.
    if (!isDirectoryExist(path) && !createDirectories(path))
        log("files: cannot create the data folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Empty text stays empty and brings back the default folder.
    _writablePath = withSlash(path);
}

bool FileUtils::createDirectories(const std::string& path) const {
    if (path.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a", then "/a/b" once
        // no further slash is found.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        // An existing entry is accepted here even if it is a file; the check after the loop
        // decides whether the path really is a folder.
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return isDirectoryExist(path);
}

}  // namespace engine
