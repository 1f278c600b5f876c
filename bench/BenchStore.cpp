// A store write against the same row written with bare SQLite on an identical connection.

#include "bench/BenchTempStore.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace
{

// A database file in the temp dir, removed with its WAL and shared-memory files.
class TempDatabase
{
public:
    // Removing first clears files left under the same path, so each run starts on an empty
    // database.
    explicit TempDatabase(const char* name) : path_(bench::tempStorePath(name)) { remove(); }
    ~TempDatabase() { remove(); }
    const std::string& path() const { return path_; }

private:
    void remove() { bench::removeStoreFiles(path_); }
    std::string path_;
};

void BM_StoreWrite(benchmark::State& state)
{
    // Declared outside the inner block, so the store is destroyed before this object's destructor
    // removes the files.
    TempDatabase file("store");
    {
        eng::KeyValueStore store;
        if (!store.open(file.path()))
        {
            state.SkipWithError("cannot open the store");
            return;
        }
        int value = 0;
        // The value grows on each pass (1, 2, 3...), so no write repeats the one before it.
        for (auto _ : state)
            benchmark::DoNotOptimize(store.setInt("bench_key", ++value));
    }
}
BENCHMARK(BM_StoreWrite);

void BM_SqliteInsert(benchmark::State& state)
{
    TempDatabase file("sqlite");
    std::string error;
    sqlite3* db = eng::KeyValueStore::openConnection(file.path(), error);
    sqlite3_stmt* upsert = nullptr;
    // The tests short-circuit: with a null db neither the schema nor the prepare is tried. On this
    // path there is no statement to finalize, and sqlite3_close accepts null.
    if (!db || sqlite3_exec(db, eng::KeyValueStore::kSchemaSql, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, eng::KeyValueStore::kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) !=
            SQLITE_OK)
    {
        state.SkipWithError("cannot open the database");
        sqlite3_close(db);
        return;
    }
    static const char kKey[] = "bench_key";
    int value = 0;
    for (auto _ : state)
    {
        // The length is 9 bytes, without the terminator. SQLITE_STATIC makes SQLite use the buffer
        // without copying it, which holds because kKey has static storage.
        sqlite3_bind_text(upsert, 1, kKey, int(sizeof(kKey) - 1), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement must be reset before it can be bound again; without this the next
        // pass's binds would fail with SQLITE_MISUSE.
        sqlite3_reset(upsert);
    }
    // Finalized before the close, as sqlite3_close refuses a connection that still has statements.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteInsert);

} // namespace
