#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Reading bundled resources and the player's own files.
//
// Relative names are looked up in the search paths, which start as the resources folder
// (env ZARNOVI_RESOURCES, else the build's ZARNOVI_RESOURCE_DIR) and then the writable
// directory. Absolute paths are used as they are. Thread-safe.
class FileUtils {
  public:
    static FileUtils& getInstance();

    // Search paths, first match wins. Each path is stored with a trailing "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The first existing file for `name` in the search paths, or "" when there is none; an
    // absolute path, even for a search path given relative to the working folder.
    // An absolute `name` is returned when it exists.
    std::string fullPathForFilename(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole file contents; empty when the file is missing or unreadable (one log line).
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // At most the first `maxBytes` bytes (a header), by the same rules.
    std::vector<uint8_t> getDataFromFile(const std::string& name, size_t maxBytes) const;
    std::string getStringFromFile(const std::string& name) const;

    // Writes through a temporary file in the same folder and renames it into place, so a
    // reader sees the old file or the new one, never a torn one. A relative path is taken
    // inside the writable directory. Returns false (with a log line) on failure.
    bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) const;
    bool writeStringAtomically(const std::string& path, const std::string& text) const;

    // Removes a file (relative paths inside the writable directory). False when it failed
    // or there was nothing to remove.
    bool removeFile(const std::string& path) const;

    // The per-user data folder, ending with "/": the --data-dir of the runner when set,
    // else $XDG_DATA_HOME/zarnovi/ (when absolute), else ~/.local/share/zarnovi/ ($HOME, or
    // the account's home without it). Created on demand.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Creates a folder and its parents; true when it exists afterwards.
    bool createDirectories(const std::string& path) const;

  private:
    FileUtils();
    std::string resolve(const std::string& name) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace engine
