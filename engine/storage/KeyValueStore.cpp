#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace eng
{
namespace
{

// The store lives on the main thread only, so the connection needs no mutex of its own.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// WAL with synchronous=NORMAL: a commit has written its frames to the WAL through the OS before
// it returns, so a returned set survives the process being killed (the usual end of a phone
// game); only a power loss can drop the last commits, and never corrupts the file. FULL would
// add an fsync to every set. flush() checkpoints, which syncs the WAL and the database file.
// The first connection of a process rebuilds the WAL's index by reading and checksumming every
// frame written since the last checkpoint, so the WAL is checkpointed every 128 frames (512 KB)
// instead of SQLite's 1000 (4 MB, read at every launch before its first key).
constexpr int kWalFrames = 128;        // the wal_autocheckpoint of kPragmas
constexpr int kBusyMilliseconds = 250; // the busy_timeout of kPragmas
constexpr const char kSafetyPragma[] = "PRAGMA synchronous=NORMAL;";
constexpr const char kPragmas[] = "PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=250; PRAGMA wal_autocheckpoint=128;";
// A WAL frame of the default page size; the WAL's own header is 32 bytes.
constexpr uintmax_t kWalFrameBytes = 24 + 4096;

constexpr char kHeader[] = "SQLite format 3"; // followed by a NUL: 16 bytes

const char* typeName(size_t index)
{
    static const char* const kNames[] = {"int", "bool", "double", "string"};
    return index < 4 ? kNames[index] : "?";
}

const char* textOrEmpty(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

enum class Probe
{
    Ok,       // missing or empty: nothing to check
    Damaged,  // must not be opened for writing
    Check,    // a database file: checked on the store's own connection before anything is written
    CheckWal, // the same, whose header says it is in WAL mode already
};

// The header's write and read format versions: 2 for WAL.
constexpr size_t kFormatVersionsAt = 18;

std::string quickCheck(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result = text ? text : "";
    }
    else
        result = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return result;
}

// Checks an existing file's header bytes without writing to it; its pages are checked on the
// store's own connection, before anything is written (openDatabase). One descriptor gives the
// kind, the size and the header (non-blocking, so a FIFO in the file's place is refused, not
// waited on).
Probe probeFile(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        if (errno == ENOENT)
            return Probe::Ok;
        struct stat info = {};
        if (::stat(path.c_str(), &info) != 0)
            return Probe::Ok; // as good as missing: the open that follows says why
        reason = S_ISREG(info.st_mode) ? "cannot be read" : "not a regular file";
        return Probe::Damaged;
    }
    struct stat info = {};
    Probe probe = Probe::Check;
    if (::fstat(fd, &info) != 0)
    {
        reason = std::strerror(errno);
        probe = Probe::Damaged;
    }
    else if (!S_ISREG(info.st_mode))
    {
        reason = "not a regular file";
        probe = Probe::Damaged;
    }
    else if (info.st_size == 0)
        probe = Probe::Ok;
    else
    {
        char header[kFormatVersionsAt + 2] = {};
        ssize_t got;
        do
            got = ::pread(fd, header, sizeof(header), 0);
        while (got < 0 && errno == EINTR);
        if (got < 0)
        {
            reason = "cannot be read";
            probe = Probe::Damaged;
        }
        else if (size_t(got) < sizeof(kHeader))
        {
            reason = "shorter than a database header";
            probe = Probe::Damaged;
        }
        else if (std::memcmp(header, kHeader, sizeof(kHeader)) != 0)
        {
            reason = "not a database file";
            probe = Probe::Damaged;
        }
        else if (size_t(got) == sizeof(header) && header[kFormatVersionsAt] == 2 && header[kFormatVersionsAt + 1] == 2)
            probe = Probe::CheckWal;
    }
    ::close(fd);
    return probe;
}

// Why the process may not write the store at path (the file, or the folder its journal goes
// in); null when it may, as far as the permissions tell.
const char* writeDenied(const std::string& path)
{
    // Asked of the folder and the file straight away: the usual answer (both writable) takes one
    // call each, and only a refusal is looked at further.
    namespace fs = std::filesystem;
    std::error_code ec;
    if (::access(path.c_str(), W_OK) != 0 && fs::exists(path, ec))
        return "the file is read-only";
    const std::string folder = fs::path(path).parent_path().string();
    const std::string dir = folder.empty() ? std::string(".") : folder;
    if (::access(dir.c_str(), W_OK) != 0 && fs::is_directory(dir, ec))
        return "its folder is read-only";
    return nullptr;
}

/// A connection to path with the store's flags; null with `error` set when it cannot be made.
sqlite3* connect(const char* path, std::string& error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, kOpenFlags, nullptr) == SQLITE_OK)
        return db;
    error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
}

bool prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt, std::string& error)
{
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK)
        return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool applySettings(sqlite3* db, std::string& error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::string mode;
    if (sqlite3_step(stmt) == SQLITE_ROW)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        mode = text ? text : "";
    }
    sqlite3_finalize(stmt);
    // An in-memory database answers "memory"; anything else still commits durably, only slower.
    if (mode != "wal" && mode != "memory")
        ENG_LOGW("KeyValueStore: '%s' runs in journal mode '%s', not WAL", sqlite3_db_filename(db, "main"),
                 mode.c_str());
    char* message = nullptr;
    if (sqlite3_exec(db, kPragmas, nullptr, nullptr, &message) != SQLITE_OK)
    {
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

} // namespace

bool KeyValueStore::Statement::run()
{
    if (!stmt)
        return false;
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

KeyValueStore::KeyValueStore()
{
    useMemoryDatabase();
}

KeyValueStore::~KeyValueStore()
{
    closeDatabase();
}

KeyValueStore& KeyValueStore::shared()
{
    // Never destroyed: nothing runs at exit after the log is gone, and every returned set is
    // already in the file.
    static KeyValueStore* store = new KeyValueStore();
    return *store;
}

sqlite3* KeyValueStore::openConnection(const std::string& path, std::string& error)
{
    sqlite3* db = connect(path.c_str(), error);
    if (!db)
        return nullptr;
    if (!applySettings(db, error))
    {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool KeyValueStore::open(const std::string& path)
{
    closeDatabase();
    std::string reason;
    // A store the process may not write is refused as a damaged one is, before any set fails.
    const char* denied = writeDenied(path);
    const Probe probe = denied != nullptr ? Probe::Damaged : probeFile(path, reason);
    if (denied != nullptr)
        reason = denied;
    const bool check = probe == Probe::Check || probe == Probe::CheckWal;
    if (probe == Probe::Damaged || !openDatabase(path, check, probe == Probe::CheckWal, reason))
    {
        ENG_LOGE("KeyValueStore: cannot use the database file '%s' (%s); the file is left untouched and this "
                 "session's values are kept in memory only",
                 path.c_str(), reason.c_str());
        closeDatabase();
        useMemoryDatabase();
        return false;
    }
    path_ = path;
    return true;
}

void KeyValueStore::openInMemory()
{
    closeDatabase();
    useMemoryDatabase();
}

void KeyValueStore::close()
{
    flush();
    // A clean close checkpoints the whole WAL into the file and removes it (the last connection).
    if (db_ && !path_.empty())
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    closeDatabase();
    useMemoryDatabase();
}

bool KeyValueStore::openDatabase(const std::string& path, bool checkFirst, bool inWal, std::string& error)
{
    db_ = connect(path.c_str(), error);
    if (!db_)
        return false;
    // Dropping the connection (another file opened, the store back in memory, the process gone)
    // leaves the WAL as a killed app does: the next open goes on appending to it, so its first
    // set syncs no new WAL header and folder. A damaged file is never checkpointed into either.
    // close() checkpoints.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (inWal)
        switch (openWalInOneTransaction(path, error))
        {
        case WalOpen::Opened:
            return true;
        case WalOpen::Failed:
            return false;
        case WalOpen::StepByStep:
            break;
        }
    if (checkFirst)
    {
        // Run before any pragma or write: quick_check only reads (a hot rollback journal, which
        // only a writer recovers, is rolled back first).
        const std::string check = quickCheck(db_);
        if (check != "ok")
        {
            error = "integrity check: " + check;
            return false;
        }
    }
    if (!applySettings(db_, error))
        return false;
    char* message = nullptr;
    if (sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, &message) != SQLITE_OK)
    {
        error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return false;
    }
    // A file or folder the process may not write to opens read-only: found here, before any set,
    // rather than as one failed write per set with nothing kept.
    if (sqlite3_db_readonly(db_, "main") == 1)
    {
        error = "the file is read-only";
        return false;
    }
    // Another connection's write transaction only makes the probe wait and fail busy: the file is
    // writable then.
    const int probe = sqlite3_exec(db_, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, &message);
    if (probe != SQLITE_OK && (probe & 0xff) != SQLITE_BUSY)
    {
        error = std::string("it cannot be written: ") + (message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        return false;
    }
    sqlite3_free(message);
    restartLongWal(path);
    return prepareStatements(error) && loadRows(path, error);
}

KeyValueStore::WalOpen KeyValueStore::openWalInOneTransaction(const std::string& path, std::string& error)
{
    // A file in WAL mode already (the store's own, after its first launch) opens in one write
    // transaction: its BEGIN IMMEDIATE is the write probe, and the integrity check, the schema and
    // the rows are read inside it, so the WAL's index and locks are taken once instead of once
    // per statement. Another writer, or a file that fails even to begin, is left to the open
    // statement by statement, which says why. No pragma or write runs before the check: the
    // journal mode is WAL already, and the safety level cannot change inside a transaction, so it
    // is set at the end.
    sqlite3_wal_autocheckpoint(db_, kWalFrames);
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return WalOpen::StepByStep;
    }
    // A way out before the end drops the connection (open), which rolls the transaction back.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    const std::string check = quickCheck(db_);
    if (check != "ok")
    {
        error = "integrity check: " + check;
        return WalOpen::Failed;
    }
    char* message = nullptr;
    const auto run = [&](const char* sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return false;
    };
    // The upsert prepares only on a file that has the table; the table is made (what the commit
    // then writes) only when it does not, so a file that has it runs no schema statement.
    if (!prepareStatements(error) && (!run(kSchemaSql) || !prepareStatements(error)))
        return WalOpen::Failed;
    if (!loadRows(path, error) || !run("COMMIT") || !run(kSafetyPragma))
        return WalOpen::Failed;
    restartLongWal(path);
    return WalOpen::Opened;
}

void KeyValueStore::restartLongWal(const std::string& path)
{
    // The first connection of a process rebuilds the WAL's index and no longer knows which frames
    // a checkpoint already copied, so SQLite starts the WAL over only when a second write follows
    // a checkpoint on the same connection. A launch that writes once and ends (a set, the
    // automatic checkpoint, the app killed) would leave the WAL growing by its frames each launch
    // and copy every page again at each of them. Once this launch's first set would take the WAL
    // to the checkpoint's length, the open folds the WAL into the file and empties it, so this
    // launch's sets start it afresh; a launch that writes once then never checkpoints as well (it
    // did at that length, and again at the next launch, whose connection had lost how far the
    // last checkpoint got). The size is asked of the WAL file SQLite holds open (not looked up by
    // its name again); a connection that holds none has no WAL to restart.
    sqlite3_file* wal = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) != SQLITE_OK || !wal ||
        !wal->pMethods || wal->pMethods->xFileSize(wal, &size) != SQLITE_OK ||
        uintmax_t(size) < 32 + (kWalFrames - 1) * kWalFrameBytes)
        return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        ENG_LOGW("KeyValueStore: checkpoint of the long WAL of '%s' failed: %s", path.c_str(), sqlite3_errmsg(db_));
}

void KeyValueStore::useMemoryDatabase()
{
    // Its connection is made by the first write or batch (openPendingMemoryDatabase); values are
    // read from the cache alone.
    memoryPending_ = true;
}

bool KeyValueStore::openPendingMemoryDatabase()
{
    if (!memoryPending_)
        return false;
    memoryPending_ = false;
    std::string error;
    // No pragmas: the journal mode, the safety level, busy waits and checkpoints mean nothing to
    // a private in-memory database.
    db_ = connect(":memory:", error);
    char* message = nullptr;
    if (!db_ || sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, &message) != SQLITE_OK || !prepareStatements(error))
    {
        // Without SQLite the cache alone still serves the session.
        ENG_LOGE("KeyValueStore: no in-memory database (%s)", message ? message : error.c_str());
        sqlite3_free(message);
        closeConnection(); // only the connection: the values and batches of the session stay
        return false;
    }
    return true;
}

bool KeyValueStore::prepareStatements(std::string& error)
{
    // The batch's statements wait for the first batch: most launches write no batch at all.
    return prepare(db_, kUpsertSql, &upsert_.stmt, error);
}

bool KeyValueStore::prepareBatchStatements()
{
    // All four are made before a batch begins, so a batch that began can always be ended.
    std::string error;
    const std::pair<Statement*, const char*> statements[] = {{&savepoint_, "SAVEPOINT kv_batch"},
                                                             {&release_, "RELEASE kv_batch"},
                                                             {&rollbackTo_, "ROLLBACK TO kv_batch"},
                                                             {&rollbackAll_, "ROLLBACK"}};
    for (const auto& [statement, sql] : statements)
        if (statement->stmt == nullptr && !prepare(db_, sql, &statement->stmt, error))
            return false;
    return true;
}

bool KeyValueStore::loadRows(const std::string& source, std::string& error)
{
    sqlite3_stmt* stmt = nullptr;
    if (!prepare(db_, "SELECT key, type, value FROM kv", &stmt, error))
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(stmt, 0)));
        const int type = sqlite3_column_int(stmt, 1);
        const int column = sqlite3_column_type(stmt, 2);
        std::optional<Value> value;
        if ((type == int(Type::Int) || type == int(Type::Bool)) && column == SQLITE_INTEGER)
        {
            const sqlite3_int64 i = sqlite3_column_int64(stmt, 2);
            if (type == int(Type::Bool))
                value.emplace(std::in_place_type<bool>, i != 0);
            else if (i >= INT_MIN && i <= INT_MAX)
                value.emplace(std::in_place_type<int>, int(i));
        }
        else if (type == int(Type::Double) && (column == SQLITE_FLOAT || column == SQLITE_INTEGER))
            value.emplace(std::in_place_type<double>, sqlite3_column_double(stmt, 2));
        else if (type == int(Type::Double) && column == SQLITE_NULL)
            value.emplace(std::in_place_type<double>, std::nan("")); // SQLite keeps a NaN as NULL
        else if (type == int(Type::String) && column == SQLITE_TEXT)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            value.emplace(std::in_place_type<std::string>, text ? text : "", size_t(sqlite3_column_bytes(stmt, 2)));
        }
        if (value)
            cache_.insert_or_assign(std::move(key), std::move(*value));
        else
            // Kept in the file (the next set replaces it); until then the key reads its default.
            ENG_LOGW("KeyValueStore: '%s': the value of key '%s' is unreadable (type %d); it reads as the default",
                     source.c_str(), key.c_str(), type);
    }
    if (rc != SQLITE_DONE)
        error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void KeyValueStore::closeConnection()
{
    for (Statement* s : {&upsert_, &savepoint_, &release_, &rollbackTo_, &rollbackAll_})
    {
        sqlite3_finalize(s->stmt);
        s->stmt = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::closeDatabase()
{
    if (batchDepth_ > 0)
        ENG_LOGW("KeyValueStore: closing with %d open batch(es); their sets are dropped", batchDepth_);
    closeConnection();
    memoryPending_ = false;
    path_.clear();
    cache_.clear();
    undo_.clear();
    batchDepth_ = 0;
    batchFailed_ = false;
    ++generation_;
}

bool KeyValueStore::flush()
{
    if (!db_ || path_.empty())
        return true;
    if (batchDepth_ > 0)
    {
        ENG_LOGD("KeyValueStore: flush inside a batch does nothing; the batch is not committed yet");
        return false;
    }
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    {
        ENG_LOGW("KeyValueStore: checkpoint of '%s' failed: %s", path_.c_str(), sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const
{
    const auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

bool KeyValueStore::has(std::string_view key) const
{
    return find(key) != nullptr;
}

std::optional<KeyValueStore::Type> KeyValueStore::typeOf(std::string_view key) const
{
    const Value* v = find(key);
    if (!v)
        return std::nullopt;
    return Type(v->index());
}

namespace
{
void logMismatch(std::string_view key, size_t stored, const char* asked)
{
    ENG_LOGD("KeyValueStore: key '%.*s' holds a %s, not a %s; reading the default", int(key.size()), textOrEmpty(key),
             typeName(stored), asked);
}
} // namespace

int KeyValueStore::getInt(std::string_view key, int def) const
{
    const Value* v = find(key);
    if (!v)
        return def;
    if (const int* i = std::get_if<int>(v))
        return *i;
    if (const bool* b = std::get_if<bool>(v))
        return *b ? 1 : 0;
    logMismatch(key, v->index(), "int");
    return def;
}

bool KeyValueStore::getBool(std::string_view key, bool def) const
{
    const Value* v = find(key);
    if (!v)
        return def;
    if (const bool* b = std::get_if<bool>(v))
        return *b;
    if (const int* i = std::get_if<int>(v))
        return *i != 0;
    logMismatch(key, v->index(), "bool");
    return def;
}

double KeyValueStore::getDouble(std::string_view key, double def) const
{
    const Value* v = find(key);
    if (!v)
        return def;
    if (const double* d = std::get_if<double>(v))
        return *d;
    logMismatch(key, v->index(), "double");
    return def;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view def) const
{
    const Value* v = find(key);
    if (!v)
        return std::string(def);
    if (const std::string* s = std::get_if<std::string>(v))
        return *s;
    logMismatch(key, v->index(), "string");
    return std::string(def);
}

bool KeyValueStore::setInt(std::string_view key, int value)
{
    return put(key, value);
}
bool KeyValueStore::setBool(std::string_view key, bool value)
{
    return put(key, value);
}
bool KeyValueStore::setDouble(std::string_view key, double value)
{
    return put(key, value);
}
bool KeyValueStore::setString(std::string_view key, std::string_view value)
{
    return put(key, value);
}

template <class T> bool KeyValueStore::put(std::string_view key, const T& value)
{
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    auto it = cache_.find(key);
    if (it != cache_.end())
    {
        if (const Stored* old = std::get_if<Stored>(&it->second))
        {
            bool same;
            if constexpr (std::is_same_v<Stored, double>)
                same = std::bit_cast<uint64_t>(*old) == std::bit_cast<uint64_t>(value); // NaN and -0.0 too
            else
                same = *old == value;
            if (same)
                return true;
        }
    }

    Value next(std::in_place_type<Stored>, value);
    // Once a batch has failed it is rolled back as a whole, so its later sets stay in the cache.
    const bool ok = batchDepth_ > 0 && batchFailed_ ? false : writeRow(key, next);
    if (batchDepth_ > 0)
    {
        if (!ok)
            batchFailed_ = true;
        undo_.push_back({std::string(key),
                         it != cache_.end() ? std::optional<Value>(std::move(it->second)) : std::optional<Value>()});
    }
    if (it != cache_.end())
        it->second = std::move(next);
    else
        cache_.emplace(std::string(key), std::move(next));
    return ok;
}

bool KeyValueStore::writeRow(std::string_view key, const Value& value)
{
    if (!db_ && !openPendingMemoryDatabase())
        return path_.empty(); // cache-only in memory is fine; a lost file is not
    sqlite3_stmt* stmt = upsert_.stmt;
    sqlite3_bind_text(stmt, 1, textOrEmpty(key), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, int(value.index()));
    std::visit(
        [stmt](const auto& v)
        {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                sqlite3_bind_text(stmt, 3, v.data(), int(v.size()), SQLITE_STATIC);
            else if constexpr (std::is_same_v<V, double>)
                sqlite3_bind_double(stmt, 3, v);
            else
                sqlite3_bind_int(stmt, 3, int(v));
        },
        value);
    if (upsert_.run())
        return true;
    ENG_LOGE("KeyValueStore: writing key '%.*s' to '%s' failed: %s", int(key.size()), textOrEmpty(key),
             path_.empty() ? ":memory:" : path_.c_str(), sqlite3_errmsg(db_));
    return false;
}

size_t KeyValueStore::beginBatch()
{
    if (batchDepth_ == 0)
        batchFailed_ = false;
    ++batchDepth_;
    openPendingMemoryDatabase();
    if (db_ && !batchFailed_ && !(prepareBatchStatements() && savepoint_.run()))
    {
        ENG_LOGE("KeyValueStore: cannot begin a batch on '%s': %s", path_.c_str(), sqlite3_errmsg(db_));
        batchFailed_ = true;
    }
    return undo_.size();
}

void KeyValueStore::undoTo(size_t undoMark)
{
    while (undo_.size() > undoMark)
    {
        Undo& u = undo_.back();
        if (u.before)
            cache_.insert_or_assign(std::move(u.key), std::move(*u.before));
        else
            cache_.erase(u.key);
        undo_.pop_back();
    }
}

bool KeyValueStore::endBatch(uint64_t generation, size_t undoMark, bool commit)
{
    // A batch that outlived its database (reopened meanwhile) has nothing left to end.
    if (generation != generation_ || batchDepth_ == 0)
        return false;
    --batchDepth_;

    bool ok = !batchFailed_;
    if (ok && db_)
    {
        if (commit)
        {
            ok = release_.run();
            if (!ok)
                ENG_LOGE("KeyValueStore: committing a batch to '%s' failed: %s; none of its sets is kept",
                         path_.c_str(), sqlite3_errmsg(db_));
        }
        else
        {
            // ROLLBACK TO keeps the savepoint open; RELEASE then ends it.
            ok = rollbackTo_.run() && release_.run();
            if (!ok)
                ENG_LOGE("KeyValueStore: rolling back a batch on '%s' failed: %s", path_.c_str(), sqlite3_errmsg(db_));
        }
        if (!ok)
            batchFailed_ = true;
    }
    if (!ok || !commit)
        undoTo(undoMark);
    if (batchDepth_ == 0)
    {
        // A failed batch takes the whole transaction with it, nested batches included.
        if (batchFailed_ && db_ && !sqlite3_get_autocommit(db_))
            rollbackAll_.run();
        if (batchFailed_)
            undoTo(0);
        batchFailed_ = false;
        undo_.clear();
    }
    return ok && commit;
}

KeyValueStore::Batch::Batch(KeyValueStore& store)
    : store_(&store), generation_(store.generation_), undoMark_(store.beginBatch())
{
}

KeyValueStore::Batch::~Batch()
{
    if (open_)
        store_->endBatch(generation_, undoMark_, false);
}

bool KeyValueStore::Batch::commit()
{
    if (!open_)
        return false;
    open_ = false;
    return store_->endBatch(generation_, undoMark_, true);
}

} // namespace eng
