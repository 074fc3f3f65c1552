/*
 * Stores string settings in a one-table SQLite database and holds in memory what could not be
 * written. The calls that read or change settings lock _mutex; the private helpers rely on that
 * lock and do not take it. Reads look in _unsaved first, then in the Store, which store() opens on
 * first use. Writes go straight to the database; a refused one is kept in _unsaved, and a later
 * successful set retries it. In _unsaved a value means a pending write and nullopt a pending
 * delete.
 */
#include "engine/services/UserDefault.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {

// One open database with its prepared statements.
class UserDefault::Store {
  public:
    static std::unique_ptr<Store> open(const std::string& path, std::string& error);
    ~Store();

    // nullopt: absent. Sets `failed` on a database error.
    std::optional<std::string> get(const std::string& key, bool& failed);
    // A value inserts or updates the row, nullopt deletes it; deleting an absent key succeeds too.
    bool put(const std::string& key, const std::optional<std::string>& value);
    std::string lastError() const { return sqlite3_errmsg(_db); }

  private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

namespace {

constexpr const char* kFileName = "UserDefault.sqlite";

// Passes the length, so the text needs no terminator, and SQLITE_TRANSIENT makes SQLite take its
// own copy. index counts from 1.
bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

std::unique_ptr<UserDefault::Store> UserDefault::Store::open(const std::string& path,
                                                             std::string& error) {
    auto store = std::make_unique<Store>();
    int rc = sqlite3_open_v2(path.c_str(), &store->_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // SQLite usually hands back a handle even when opening fails. The message comes from it if
    // present, and returning destroys store, which closes it.
    if (rc != SQLITE_OK) {
        error = store->_db ? sqlite3_errmsg(store->_db) : sqlite3_errstr(rc);
        return nullptr;
    }
    // Waits up to 2000 ms for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(store->_db, 2000);
    // WAL with NORMAL sync: each commit is one append, it survives the process being killed,
    // and a power cut can only lose the newest commits, never tear one.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    // The statements are prepared after CREATE TABLE, since preparing them needs the table to
    // exist. SQLite reads the file lazily, so a damaged one may be noticed only here and not at
    // open.
    if (sqlite3_exec(store->_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(store->_db, "SELECT value FROM data WHERE key=?1", -1, &store->_select,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(store->_db,
                           "INSERT INTO data(key,value) VALUES(?1,?2) "
                           "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                           -1, &store->_upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(store->_db, "DELETE FROM data WHERE key=?1", -1, &store->_delete,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(store->_db);
        return nullptr;
    }
    return store;
}

UserDefault::Store::~Store() {
    // Statements go before the connection, because sqlite3_close refuses while one is unfinalized.
    // Those never prepared are null, which sqlite3_finalize ignores.
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
}

std::optional<std::string> UserDefault::Store::get(const std::string& key, bool& failed) {
    std::optional<std::string> result;
    failed = !bindText(_select, 1, key);
    if (!failed) {
        int rc = sqlite3_step(_select);
        if (rc == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 0));
            // Copied before the reset below, which invalidates the column pointer. The byte count
            // keeps embedded nulls.
            result = std::string(text ? text : "", sqlite3_column_bytes(_select, 0));
        } else if (rc != SQLITE_DONE) {
            failed = true;
        }
    }
    // The reset ends the read and makes the statement reusable; clearing the bindings releases the
    // copy of the key.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    return result;
}

bool UserDefault::Store::put(const std::string& key, const std::optional<std::string>& value) {
    sqlite3_stmt* stmt = value ? _upsert : _delete;
    bool ok = bindText(stmt, 1, key) && (!value || bindText(stmt, 2, *value)) &&
              sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

UserDefault::UserDefault() = default;
UserDefault::~UserDefault() = default;

// After the first line this stays silent until a write succeeds or the store path changes.
void UserDefault::reportFailure(const char* what) {
    // One line per failing spell, not one per call.
    if (_reportedFailure) return;
    _reportedFailure = true;
    log("settings store: %s; values are kept in memory for this run", what);
}

// A failed open leaves _store null, so the next call tries again.
UserDefault::Store* UserDefault::store() {
    if (_store) return _store.get();
    std::string path =
        _path.empty() ? FileUtils::getInstance().getWritablePath() + kFileName : _path;
    std::string error;
    _store = Store::open(path, error);
    if (!_store && error.find("not a database") != std::string::npos) {
        // Keep the damaged file for inspection and start an empty store beside it.
        std::string aside = path + ".unreadable";
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            log("settings store: %s is not a database; moved to %s", path.c_str(), aside.c_str());
            // The move has freed the path, so this creates a new, empty database.
            _store = Store::open(path, error);
        }
    }
    if (!_store) {
        std::string what = "cannot open " + path + ": " + error;
        reportFailure(what.c_str());
    }
    return _store.get();
}

// Returns false when the change did not reach the database; the caller then keeps it in _unsaved.
bool UserDefault::writeThrough(const std::string& key, const std::optional<std::string>& value) {
    Store* s = store();
    if (s && s->put(key, value)) {
        _reportedFailure = false;
        return true;
    }
    std::string what = "cannot save \"" + key + "\"" + (s ? ": " + s->lastError() : "");
    reportFailure(what.c_str());
    return false;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto unsaved = _unsaved.find(key);
    // A pending delete holds nullopt, so it yields the default even while the database still has
    // the old value.
    if (unsaved != _unsaved.end()) return unsaved->second.value_or(defaultValue);
    Store* s = store();
    if (!s) return defaultValue;
    bool failed = false;
    auto value = s->get(key, failed);
    if (failed) {
        std::string what = "cannot read \"" + key + "\": " + s->lastError();
        reportFailure(what.c_str());
    }
    return value.value_or(defaultValue);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Dropped first, or the catch-up loop below could write the older value over the new one.
    _unsaved.erase(key);
    if (!writeThrough(key, value)) {
        _unsaved[key] = value;
        return;
    }
    // The store works again: catch up with what it refused before.
    for (auto it = _unsaved.begin(); it != _unsaved.end();)
        it = writeThrough(it->first, it->second) ? _unsaved.erase(it) : std::next(it);
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto unsaved = _unsaved.find(key);
    if (unsaved != _unsaved.end()) return unsaved->second.has_value();
    Store* s = store();
    bool failed = false;
    // A failed read counts as absent here.
    return s && s->get(key, failed).has_value();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    _unsaved.erase(key);
    // Without this marker a later read would find the row that is still in the database.
    if (!writeThrough(key, std::nullopt)) _unsaved[key] = std::nullopt;
}

void UserDefault::setStorePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Unsaved values belong to the old path and are dropped with it; the new file is opened on
    // next use.
    _store.reset();
    _unsaved.clear();
    _reportedFailure = false;
    _path = path;
}

std::string UserDefault::getStorePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _path.empty() ? FileUtils::getInstance().getWritablePath() + kFileName : _path;
}

void UserDefault::close() {
    std::lock_guard<std::mutex> lock(_mutex);
    // _path and _unsaved stay, so the next call reopens the same file with the pending changes
    // intact.
    _store.reset();
}

}  // namespace engine
