#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The persistent key/value store of the game: text keys to text values, kept in
// "UserDefault.sqlite" in the writable directory. Every write is a committed SQLite
// transaction, so a crash or a kill leaves every completed write in place and never a torn
// one. An unreadable store or a refused write gives one log line and no crash; reads then
// return the default and the process keeps its values in memory until the store works again.
// Thread-safe, but meant for the main thread.
class UserDefault {
  public:
    static UserDefault& getInstance();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Points the store at another file (tests, the runner's --data-dir). The next access
    // opens it; an empty path means "UserDefault.sqlite" in the current writable directory.
    void setStorePath(const std::string& path);
    std::string getStorePath() const;

    // Closes the file; the next access reopens it.
    void close();

    ~UserDefault();

  private:
    UserDefault();
    class Store;
    Store* store();
    bool writeThrough(const std::string& key, const std::optional<std::string>& value);
    void reportFailure(const char* what);

    mutable std::mutex _mutex;
    std::unique_ptr<Store> _store;
    std::string _path;
    // Writes the file refused, kept so this run still sees them; retried on the next write.
    // An empty value stands for a deletion.
    std::map<std::string, std::optional<std::string>> _unsaved;
    bool _reportedFailure = false;
};

}  // namespace engine
