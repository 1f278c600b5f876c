// A database file in WAL mode that another program wrote: the store's table is made in it when
// it has none, and a file whose name "kv" is taken by something else is refused untouched.

#include "engine/storage/KeyValueStore.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

using eng::KeyValueStore;
using storage_test::TempDir;

namespace
{

// Runs `sql` on a connection of its own; each row it gives is its columns joined by '|'.
std::vector<std::string> rowsOf(const std::string& path, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const auto addRow = [](void* out, int columns, char** values, char**)
    {
        std::string row;
        for (int i = 0; i < columns; ++i)
            row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), addRow, &rows, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

// A WAL-mode file holding what `sql` makes, closed cleanly (its WAL folded in).
void makeWalFile(const std::string& path, const char* sql)
{
    rowsOf(path, std::string("PRAGMA journal_mode=WAL; ") + sql);
}

} // namespace

TEST(KeyValueStoreTable, AWalFileWithoutTheTableGetsItAndKeepsWhatItHeld)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    makeWalFile(path, "CREATE TABLE other(a); INSERT INTO other VALUES('kept');");

    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_FALSE(store.has("coins"));
    EXPECT_TRUE(store.setInt("coins", 7));
    store.openInMemory();

    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("coins"), 7);
    store.close();
    EXPECT_EQ(rowsOf(path, "SELECT key, type, value FROM kv"), std::vector<std::string>{"coins|0|7"});
    EXPECT_EQ(rowsOf(path, "SELECT a FROM other"), std::vector<std::string>{"kept"});
}

TEST(KeyValueStoreTable, AWalFileWhoseKvIsNotATableIsRefusedUntouched)
{
    // name, what takes the name
    const std::pair<const char*, const char*> cases[] = {
        {"index", "CREATE TABLE other(a); CREATE INDEX kv ON other(a);"},
        {"table of other columns", "CREATE TABLE kv(a);"},
    };
    for (const auto& [name, sql] : cases)
    {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir.file("store.db");
        makeWalFile(path, sql);
        const std::string before = storage_test::readFile(path);

        KeyValueStore store;
        EXPECT_FALSE(store.open(path));
        EXPECT_TRUE(store.setInt("coins", 5)); // kept in memory only
        store.close();
        EXPECT_EQ(storage_test::readFile(path), before) << "the file was changed";
        EXPECT_EQ(rowsOf(path, "SELECT count(*) FROM sqlite_master WHERE name = 'kv'"), std::vector<std::string>{"1"});
    }
}
