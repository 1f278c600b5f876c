#pragma once
// A store file for the launch benchmarks, filled once by playing on the process's store, and the
// bare SQLite read of every key of such a file that the launches are measured against.

#include "bench/BenchTempStore.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace bench
{

/// Every row of the store's table at `path`, read with bare SQLite on a connection of its own:
/// the file opened, the rows stepped through with their key, type and value, the file closed.
/// The number of keys read. Run it with no other connection on the file, as a launch's open is
/// the first of its process: SQLite then rebuilds the WAL's index from the WAL's frames, as it
/// does for the game. The close leaves the WAL as it was (no checkpoint), so the read writes
/// nothing and the next launch finds the file as this one did.
inline size_t bareReadEveryKey(const std::string& path)
{
    sqlite3* db = nullptr;
    size_t keys = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
    {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(stmt) == SQLITE_ROW)
            {
                keys += sqlite3_column_bytes(stmt, 0) > 0 ? 1 : 0;
                sqlite3_column_int(stmt, 1);
                if (sqlite3_column_type(stmt, 2) == SQLITE_TEXT)
                    sqlite3_column_bytes(stmt, 2);
                else
                    sqlite3_column_int64(stmt, 2);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return keys;
}

/// A store file in the temp folder, filled by `fill` on the process's store opened on it, and
/// removed with its WAL and shared-memory files when it goes. The simulated clock at the end of
/// the filling is kept, so each launch runs at that moment again.
class StoreFile
{
public:
    StoreFile(const char* name, const std::function<void(eng::KeyValueStore&)>& fill) : path_(tempStorePath(name))
    {
        remove();
        eng::KeyValueStore& store = eng::KeyValueStore::shared();
        ready_ = store.open(path_);
        if (ready_)
            fill(store);
        simulated_ = eng::Clock::isSimulated();
        clock_ = eng::Clock::epochSeconds();
        store.close();
    }
    ~StoreFile() { remove(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    const std::string& path() const { return path_; }
    bool ready() const { return ready_; }
    /// The clock as the filling left it.
    void setClock() const
    {
        if (simulated_)
            eng::Clock::setSimulated(clock_);
        else
            eng::Clock::useSystem();
    }

private:
    void remove() { removeStoreFiles(path_); }
    std::string path_;
    bool ready_ = false;
    bool simulated_ = false;
    int64_t clock_ = 0;
};

} // namespace bench
