/*
 * Drives the key-value store through typed sets and gets, reopens, nested batches, killed
 * processes, damaged files and paths that cannot be opened. What reached the disk is judged from
 * outside the writing store: by a second store on the same path, by a raw SQLite connection or by
 * comparing the file's bytes. Two ways of ending a session matter throughout: close() folds the
 * WAL into the database file, while openInMemory() drops the connection and leaves the WAL for the
 * next open. When a file cannot be used, open() returns false and the same object goes on in
 * memory, so sets still succeed there. The crash tests fork a child that reports its progress
 * through a pipe until it is killed.
 */
#include "engine/storage/KeyValueStore.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>

#include <csignal>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

using eng::KeyValueStore;
using eng::LogLevel;
using storage_test::LogCapture;
using storage_test::TempDir;

namespace
{

using Value = std::variant<int, bool, double, std::string>;

// Stores a value through the setter of the type it holds and expects the set to succeed, so a
// table of mixed values can be written in one loop.
void set(KeyValueStore& store, const std::string& key, const Value& value)
{
    std::visit(
        [&](const auto& v)
        {
            using V = std::decay_t<decltype(v)>;
            // The exact type is compared because bool converts to int: a looser test could send
            // true to setInt and store the wrong type.
            if constexpr (std::is_same_v<V, int>)
                EXPECT_TRUE(store.setInt(key, v));
            else if constexpr (std::is_same_v<V, bool>)
                EXPECT_TRUE(store.setBool(key, v));
            else if constexpr (std::is_same_v<V, double>)
                EXPECT_TRUE(store.setDouble(key, v));
            else
                EXPECT_TRUE(store.setString(key, v));
        },
        value);
}

// Reads the key back with the getter of the value's own type; defaults chosen to differ from it.
void expectStored(const KeyValueStore& store, const std::string& key, const Value& value)
{
    // An ASSERT leaves just this helper; the calling test goes on with its next key.
    ASSERT_TRUE(store.has(key));
    // The cast relies on the alternatives of Value standing in the same order as the store's Type:
    // int 0, bool 1, double 2, string 3. Reordering either one breaks this check.
    EXPECT_EQ(store.typeOf(key), KeyValueStore::Type(value.index()));
    std::visit(
        [&](const auto& v)
        {
            using V = std::decay_t<decltype(v)>;
            // A stored 7 is read with the default 8 and other ints with 7, so a getter that fell
            // back to its default cannot pass by luck.
            if constexpr (std::is_same_v<V, int>)
                EXPECT_EQ(store.getInt(key, v == 7 ? 8 : 7), v);
            else if constexpr (std::is_same_v<V, bool>)
                EXPECT_EQ(store.getBool(key, !v), v);
            else if constexpr (std::is_same_v<V, double>)
            {
                const double got = store.getDouble(key, 12345.0);
                // NaN is unequal even to itself, so it needs its own test.
                if (std::isnan(v))
                    EXPECT_TRUE(std::isnan(got));
                else
                {
                    EXPECT_EQ(got, v);
                    // -0.0 == 0.0 holds, so a lost minus sign would show up here and not in the
                    // comparison above.
                    EXPECT_EQ(std::signbit(got), std::signbit(v));
                }
            }
            else
                EXPECT_EQ(store.getString(key, "<default>"), v);
        },
        value);
}

// Opens a raw connection and runs a one-value query.
std::string queryText(const std::string& path, const char* sql)
{
    // The placeholder results tell a failed open from a query that failed or gave no row. Opening
    // without the create flag means that a wrong path gives "<open failed>" and does not leave a
    // new empty database behind.
    sqlite3* db = nullptr;
    std::string result = "<open failed>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        result = "<no row>";
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text belongs to the statement, so it has been copied into result before this. The
        // statement must go before the close, which SQLite refuses while one is open; finalizing
        // null after a failed prepare does nothing.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Changes the file behind the store's back, for rows that its setters would not write. The path is
// created if nothing is there.
void execSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocated the message, so it is freed after being printed; freeing null is allowed.
    sqlite3_free(error);
    sqlite3_close(db);
}

// A child process that opens the store on `path`, runs `body` with the write end of a pipe, and
// is SIGKILLed once it has sent `killAfter` ints. Returns every int the child sent.
template <class Body> std::vector<int> runKilledChild(const std::string& path, size_t killAfter, Body body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Each side closes the pipe end it does not use. The parent's close of the write end is
        // what lets its reads reach the end of the pipe once the child is dead; with that end
        // still open the last loop would wait forever.
        close(fds[0]);
        KeyValueStore store;
        // _exit skips the exit handlers and the output buffers copied from the test process. The
        // status also ends up failing the SIGKILL check below, so a child that could not open the
        // store does not go unnoticed.
        if (!store.open(path))
            _exit(2);
        body(store, fds[1]);
        pause(); // finished before the kill: wait for it
        _exit(0);
    }
    close(fds[1]);
    std::vector<int> sent;
    int value;
    // Stops early at the end of the pipe if the child died before sending enough. An int is small
    // enough for the pipe to take it in one piece, so a read does not get half of one.
    while (sent.size() < killAfter && read(fds[0], &value, sizeof value) == sizeof value)
        sent.push_back(value);
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting for the child's end matters twice: its file locks are gone before the caller opens
    // the store, and its write end is closed, so the loop below drains the pipe and then stops.
    waitpid(pid, &status, 0);
    // What the child reported before it died is still in the pipe.
    while (read(fds[0], &value, sizeof value) == sizeof value)
        sent.push_back(value);
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended before the kill";
    return sent;
}

// Called in the child after the sets it vouches for have returned. Exit status 3 makes a broken
// pipe fail the parent's SIGKILL check.
void report(int fd, int value)
{
    if (write(fd, &value, sizeof value) != sizeof value)
        _exit(3);
}

} // namespace

// The odd keys hold quotes, SQL and parameter marks, which must be stored as plain data. The
// string with a NUL is built with its length, 3, because the literal alone would end after "a".
TEST(KeyValueStore, EveryTypeRoundTripsThroughReopen)
{
    // key, value
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.max", INT_MAX},
        {"int.min", INT_MIN},
        {"bool.true", true},
        {"bool.false", false},
        {"double.fraction", 0.1},
        {"double.huge", -2.5e300},
        {"double.negzero", -0.0},
        {"double.inf", std::numeric_limits<double>::infinity()},
        {"double.nan", std::numeric_limits<double>::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.utf8", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
        {"", std::string("the empty key")},
        {"'; DROP TABLE kv; --", 7},
        {"key \"quoted\" ?1 :name", std::string("?2")},
    };
    TempDir dir;
    const std::string path = dir.file("store.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_TRUE(store.isPersistent());
        // All values are written before the first is read back, so a set that disturbed another
        // key would be seen.
        for (const auto& [key, value] : cases)
            set(store, key, value);
        for (const auto& [key, value] : cases)
        {
            SCOPED_TRACE("same session: " + key);
            expectStored(store, key, value);
        }
    }
    // The first store went out of scope above, so these reads can come from nothing but the files.
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(path));
    for (const auto& [key, value] : cases)
    {
        SCOPED_TRACE("reopened: " + key);
        expectStored(reopened, key, value);
    }
    // The WAL mode is recorded in the database file, which is why a separate connection sees it.
    EXPECT_EQ(queryText(path, "PRAGMA journal_mode"), "wal");
}

TEST(KeyValueStore, ADroppedConnectionLeavesItsWalToTheNextOpenAndCloseCheckpointsIt)
{
    // Dropping the connection is what a killed app does: the next launch appends to the same WAL
    // (no new WAL header and folder to sync before its first set). A clean close folds the WAL
    // into the file.
    TempDir dir;
    const std::string path = dir.file("store.db");
    const std::string wal = path + "-wal";
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("launches", 1);
    // Ends the connection without folding the WAL; a close() here would remove the very file the
    // next line looks for.
    store.openInMemory();
    ASSERT_TRUE(std::filesystem::exists(wal));
    // Taken after the first set, so growth beyond it proves that the second set was appended and
    // the WAL was not begun anew.
    const auto walSize = std::filesystem::file_size(wal);
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("launches"), 1);
    EXPECT_TRUE(store.setInt("launches", 2));
    EXPECT_GT(std::filesystem::file_size(wal), walSize) << "the set went on in the same WAL";
    store.close();
    EXPECT_FALSE(std::filesystem::exists(wal));
    // With the WAL gone, the value can come from the database file alone.
    EXPECT_EQ(queryText(path, "SELECT value FROM kv WHERE key = 'launches'"), "2");
}

// Launches that each write one set and end without a clean close, as a killed app does: the WAL
// stays bounded (it was growing by a frame per launch, each launch copying it all back into the
// file), and every launch's value is kept.
TEST(KeyValueStore, LaunchesThatWriteOnceAndAreKilledKeepTheWalBounded)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    uintmax_t longest = 0;
    for (int launch = 1; launch <= 300; ++launch)
    {
        ASSERT_TRUE(store.open(path));
        // Each launch must find what the one before it left; the first finds no key and reads the
        // default 0.
        ASSERT_EQ(store.getInt("launches"), launch - 1);
        store.setInt("launches", launch);
        store.openInMemory();
        longest = std::max(longest, std::filesystem::file_size(path + "-wal"));
    }
    // A WAL is a 32 byte header followed by frames of a 24 byte header and a 4096 byte page, so
    // the limit is 535,632 bytes. If it were not folded in between, 300 launches of one frame each
    // would reach 1,236,032.
    EXPECT_LE(longest, 32u + 130u * (24 + 4096));
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("launches"), 300);
}

TEST(KeyValueStore, ASetReplacesValueAndType)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("a", 1);
        store.setBool("a", true); // reads the same as the int 1, but the type changes
        store.setInt("b", 5);
        store.setString("b", "five");
        store.setDouble("c", 1.5);
        store.setDouble("c", 2.5);
        // Setting an equal value again must leave it in place.
        store.setDouble("c", 2.5);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.typeOf("a"), KeyValueStore::Type::Bool);
    EXPECT_EQ(store.typeOf("b"), KeyValueStore::Type::String);
    EXPECT_EQ(store.getString("b"), "five");
    // The key holds a string now, so the int it once held must not come back: the caller's default
    // does.
    EXPECT_EQ(store.getInt("b", -1), -1);
    EXPECT_EQ(store.getDouble("c"), 2.5);
    // typeOf gives an empty optional for a key that is not there.
    EXPECT_FALSE(store.typeOf("missing"));
}

TEST(KeyValueStore, CrossReadsAndMismatchesReadTheDefault)
{
    struct Case
    {
        std::optional<Value> stored; // none: the key is missing
        int asInt;                   // with the default -9
        bool asBool;                 // with the default true for ints that are missing / mismatched
        double asDouble;             // with the default -9.5
        std::string asString;        // with the default "dflt"
    };
    // Ints and bools convert into each other: -3 reads as true, and true reads as 1. Doubles and
    // strings do not convert, so 2.0 asked as an int gives -9, and the text "12" is not parsed.
    const Case cases[] = {
        // stored            int  bool   double  string
        {std::nullopt, -9, true, -9.5, "dflt"}, {Value(1), 1, true, -9.5, "dflt"},
        {Value(0), 0, false, -9.5, "dflt"},     {Value(-3), -3, true, -9.5, "dflt"},
        {Value(true), 1, true, -9.5, "dflt"},   {Value(false), 0, false, -9.5, "dflt"},
        {Value(2.0), -9, true, 2.0, "dflt"},    {Value(std::string("12")), -9, true, -9.5, "12"},
    };
    // No open() is called: a new store works in memory from the start.
    KeyValueStore store;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        // Keys are numbered by row, and the checks after the loop use k7 for the string "12", so
        // that row has to stay the eighth.
        const std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(key);
        if (c.stored)
            set(store, key, *c.stored);
        EXPECT_EQ(store.has(key), c.stored.has_value());
        EXPECT_EQ(store.getInt(key, -9), c.asInt);
        EXPECT_EQ(store.getBool(key, true), c.asBool);
        EXPECT_EQ(store.getDouble(key, -9.5), c.asDouble);
        EXPECT_EQ(store.getString(key, "dflt"), c.asString);
    }
    // The one false default: a string asked as a bool must not read as true.
    EXPECT_FALSE(store.getBool("k7", false));

    // A read of the wrong type is quiet for the caller but leaves a debug line with the key, the
    // stored type and the type asked for.
    LogCapture log;
    EXPECT_EQ(store.getInt("k7", 4), 4);
    EXPECT_TRUE(log.has(LogLevel::Debug, {"k7", "string", "int"}));
}

TEST(KeyValueStore, SharedStoreStartsFreshInMemory)
{
    KeyValueStore& shared = KeyValueStore::shared();
    // The shared store is one object for the whole process, so the test first clears what other
    // tests may have put in it. The second openInMemory() is the one being tested.
    shared.openInMemory();
    shared.setInt("left.by.another.test", 3);
    shared.openInMemory();
    EXPECT_FALSE(shared.has("left.by.another.test"));
    EXPECT_FALSE(shared.isPersistent());
    EXPECT_TRUE(shared.setString("x", "y"));
    EXPECT_EQ(shared.getString("x"), "y");
    EXPECT_EQ(&shared, &KeyValueStore::shared());
}

TEST(KeyValueStore, UnreadableRowsReadTheDefaultAndStayInTheFile)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("good", 5);
    }
    // Three rows that do not fit the store: a type number it does not know, text under the int
    // type, and a number above the int maximum of 2147483647.
    execSql(path, "INSERT INTO kv VALUES('badtype', 9, 1); INSERT INTO kv VALUES('text.as.int', 0, 'abc');"
                  "INSERT INTO kv VALUES('too.big', 0, 10000000000);");
    // Made before the open, so a warning is caught whether the open or a later read raises it.
    LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("good"), 5);
    for (const char* key : {"badtype", "text.as.int", "too.big"})
    {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.has(key));
        EXPECT_EQ(store.getInt(key, -1), -1);
        EXPECT_TRUE(log.has(LogLevel::Warn, {path, key}));
    }
    store.setInt("text.as.int", 8); // a set repairs the row
    store.close();
    // The good row plus the three bad ones: the set replaced its row instead of adding a fifth,
    // and the two unrepaired rows were not deleted.
    EXPECT_EQ(queryText(path, "SELECT count(*) FROM kv"), "4");
    EXPECT_EQ(queryText(path, "SELECT value FROM kv WHERE key = 'text.as.int'"), "8");
}

TEST(KeyValueStoreBatch, CommitKeepsEverySet)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", 10);
    {
        KeyValueStore::Batch batch(store);
        store.setInt("coins", 5);
        store.setString("item", "hammer");
        EXPECT_EQ(store.getInt("coins"), 5); // visible at once in the session
        EXPECT_TRUE(batch.commit());
        EXPECT_FALSE(batch.commit()); // only once
    }
    store.setInt("after", 1); // the batch's transaction is over: plain sets commit again

    KeyValueStore other; // a second connection sees only what is committed
    ASSERT_TRUE(other.open(path));
    // The first store is still open, so these values were committed by the batch and the plain set
    // themselves, not by a close.
    EXPECT_EQ(other.getInt("coins"), 5);
    EXPECT_EQ(other.getString("item"), "hammer");
    EXPECT_EQ(other.getInt("after"), 1);
}

TEST(KeyValueStoreBatch, AbandonedBatchRollsBackCacheAndFile)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", 10);
    store.setString("name", "before");
    {
        KeyValueStore::Batch batch(store);
        store.setInt("coins", 5);
        store.setInt("coins", 3);
        store.setBool("coins", false); // several sets and a type change of one key
        store.setInt("new", 1);
        store.setString("name", "during");
        // The bool false reads as the int 0; -1 would mean that the key had no readable value.
        EXPECT_EQ(store.getInt("coins", -1), 0);
    }
    // The rollback goes back to the state before the batch, type included: 10 as an int, not the 5
    // or 3 set on the way.
    EXPECT_EQ(store.typeOf("coins"), KeyValueStore::Type::Int);
    EXPECT_EQ(store.getInt("coins"), 10);
    EXPECT_EQ(store.getString("name"), "before");
    EXPECT_FALSE(store.has("new"));

    // A plain set after the rollback has to reach the file by itself, which it would not do inside
    // a transaction left open.
    store.setInt("after", 2);
    KeyValueStore other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt("coins"), 10);
    EXPECT_EQ(other.getString("name"), "before");
    EXPECT_FALSE(other.has("new"));
    EXPECT_EQ(other.getInt("after"), 2);
}

TEST(KeyValueStoreBatch, NestedBatchesJoinTheOuterOne)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    {
        KeyValueStore::Batch outer(store);
        store.setInt("outer", 1);
        {
            KeyValueStore::Batch inner(store);
            store.setInt("outer", 2);
            store.setInt("inner.abandoned", 1);
        }
        // Leaving the inner batch undoes just its own sets: the value returns to the outer batch's
        // 1, not to the absent key from before both.
        EXPECT_EQ(store.getInt("outer"), 1);
        EXPECT_FALSE(store.has("inner.abandoned"));
        {
            KeyValueStore::Batch inner(store);
            store.setInt("inner.committed", 1);
            EXPECT_TRUE(inner.commit());
        }
        KeyValueStore peek; // nothing is in the file before the outer commit
        ASSERT_TRUE(peek.open(path));
        EXPECT_FALSE(peek.has("inner.committed"));
        EXPECT_TRUE(outer.commit());
    }
    {
        // Both batches end at the same brace, in reverse order of declaration: the inner one
        // first, already committed, then the outer one, whose rollback must take the inner sets
        // along.
        KeyValueStore::Batch outer(store);
        store.setInt("dropped", 1);
        KeyValueStore::Batch inner(store);
        store.setInt("dropped.too", 1);
        EXPECT_TRUE(inner.commit());
        // outer left without commit: the committed inner batch goes with it
    }
    EXPECT_FALSE(store.has("dropped.too"));

    KeyValueStore other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt("outer"), 1);
    EXPECT_EQ(other.getInt("inner.committed"), 1);
    for (const char* key : {"inner.abandoned", "dropped", "dropped.too"})
        EXPECT_FALSE(other.has(key)) << key;
}

// No file is involved, so the undo has to come from what the store itself remembers: an old value
// is put back, and a key that was new is removed.
TEST(KeyValueStoreBatch, InMemoryBatchRollsBackToo)
{
    KeyValueStore store;
    store.setInt("a", 1);
    {
        KeyValueStore::Batch batch(store);
        store.setInt("a", 2);
        store.setInt("b", 2);
    }
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.has("b"));
    {
        KeyValueStore::Batch batch(store);
        store.setInt("b", 3);
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(store.getInt("b"), 3);
}

TEST(KeyValueStoreBatch, ABatchOutlivingItsDatabaseDoesNothing)
{
    TempDir dir;
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.file("one.db")));
    KeyValueStore::Batch batch(store);
    store.setInt("a", 1);
    // Opening another database ends the batch begun on the first one, although the batch object
    // lives on.
    ASSERT_TRUE(store.open(dir.file("two.db")));
    store.setInt("b", 1);
    EXPECT_FALSE(batch.commit());
    // The commit that did nothing must not roll back a set made on the new database either.
    EXPECT_EQ(store.getInt("b"), 1);
    store.setInt("c", 1);
    KeyValueStore other;
    ASSERT_TRUE(other.open(dir.file("two.db")));
    EXPECT_EQ(other.getInt("c"), 1); // no transaction left open on the new file
}

TEST(KeyValueStoreBatch, WritesBlockedByAnotherWriterAreReportedNotKept)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", 10);

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
    // Takes the write lock at once without writing anything. In WAL mode others can still read, so
    // just the store's writes are held off.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store.setInt("single", 1)); // not reported as written
        EXPECT_TRUE(log.has(LogLevel::Error, {"single", path}));
        EXPECT_EQ(store.getInt("single"), 1); // the session still sees it

        // A batch treats a blocked write differently from a plain set. The lone "single" stays
        // visible in the session though it was not written, while the batch, unable to commit,
        // puts coins back to 10 and drops gem.
        KeyValueStore::Batch batch(store);
        EXPECT_FALSE(store.setInt("coins", 5));
        EXPECT_FALSE(store.setInt("gem", 1));
        EXPECT_FALSE(batch.commit());
        EXPECT_EQ(store.getInt("coins"), 10);
        EXPECT_FALSE(store.has("gem"));
    }
    // The lock must be released before the next set, which has to succeed now that neither the
    // locker nor the failed batch is in the way.
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    EXPECT_TRUE(store.setInt("gem", 2));
    KeyValueStore other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt("coins"), 10);
    EXPECT_EQ(other.getInt("gem"), 2);
    // The later successful set must not carry the earlier failed one into the file.
    EXPECT_FALSE(other.has("single"));
}

TEST(KeyValueStoreCrash, EveryReturnedWriteSurvivesSigkill)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    const std::vector<int> reported = runKilledChild(path, 300,
                                                     [](KeyValueStore& store, int fd)
                                                     {
                                                         // Far more rounds than the 300 the parent waits for,
                                                         // so that the kill lands while the child is writing.
                                                         for (int i = 0; i < 10000000; ++i)
                                                         {
                                                             // The order carries the proof: i is reported after
                                                             // both sets have returned, so a reported number
                                                             // means that its key and "last" must be found again.
                                                             store.setInt("k" + std::to_string(i), i);
                                                             store.setInt("last", i);
                                                             report(fd, i);
                                                         }
                                                     });
    // Also keeps back() below from being called on an empty vector.
    ASSERT_GE(reported.size(), 300u);

    KeyValueStore store; // opens over the WAL the killed child left behind
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(queryText(path, "PRAGMA integrity_check"), "ok");
    for (int i : reported)
        ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), i) << "a reported write was lost";
    // The write after the last reported one may or may not have committed; none beyond it.
    const int last = store.getInt("last", -1);
    // If 500 was the last number sent, the child may have died after storing 501 but before
    // reporting it. So "last" is 500 or 501, and k502 cannot exist.
    EXPECT_GE(last, reported.back());
    EXPECT_LE(last, reported.back() + 1);
    EXPECT_FALSE(store.has("k" + std::to_string(reported.back() + 2)));
}

TEST(KeyValueStoreCrash, BatchKilledBeforeCommitLeavesNoneOfItsSets)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    runKilledChild(path, 1,
                   [](KeyValueStore& store, int fd)
                   {
                       // Set before the batch, so it commits alone; it is the value and the single
                       // row that must survive.
                       store.setInt("base", 1);
                       KeyValueStore::Batch batch(store);
                       store.setInt("base", 2);
                       const std::string filler(512, 'f'); // enough to spill uncommitted pages into the WAL
                       // The loop runs well past the report at 5000, so the kill comes with the
                       // batch still open. By that report 5001 rows of 512 bytes, about 2.5 MB,
                       // wait in the transaction.
                       for (int i = 0; i < 100000; ++i)
                       {
                           store.setString("b" + std::to_string(i), filler);
                           if (i == 5000)
                               report(fd, i);
                       }
                       // batch deliberately never committed
                   });

    KeyValueStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(queryText(path, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(store.getInt("base"), 1);
    EXPECT_FALSE(store.has("b0"));
    EXPECT_FALSE(store.has("b5000"));
    EXPECT_EQ(queryText(path, "SELECT count(*) FROM kv"), "1");
}

namespace
{

// One way of spoiling a store file. The damage is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct DamageCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Makes the damaged file at the path (a sound store may be there already).
    void (*damage)(const std::string& path);
};

// Writes 400 values of 200 bytes, at least 80,000 bytes, so that the file spans many pages for the
// cases that cut or overwrite it. The close() puts the data into the database file itself, where
// the damage is done.
void makeStore(const std::string& path)
{
    KeyValueStore store;
    if (!store.open(path))
        return;
    for (int i = 0; i < 400; ++i)
        store.setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    store.close();
}

// The cases run from files that are no database at all to stores that begin well and break further
// in. The header string is given with its length, 16, to keep its closing NUL.
const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const std::string& path)
     {
         std::string bytes(8192, '\0');
         // A formula instead of random bytes keeps runs alike. It begins with 7 and 138, which is
         // not how an SQLite file starts.
         for (size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = char((i * 131 + 7) % 251);
         storage_test::writeFile(path, bytes);
     }},
    {"TextFile", [](const std::string& path) { storage_test::writeFile(path, "coins=100\nstars=3\n"); }},
    {"HeaderOnly",
     [](const std::string& path) { storage_test::writeFile(path, std::string("SQLite format 3\0", 16)); }},
    {"Truncated",
     [](const std::string& path)
     {
         makeStore(path);
         // The first page survives the cut, so its header still describes a database twice as long
         // as the file.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"CorruptPages",
     [](const std::string& path)
     {
         makeStore(path);
         std::string bytes = storage_test::readFile(path);
         // Overwrites bytes 4196 to 16383, from 100 bytes into the second page to the end of the
         // fourth. The first page stays whole, so a look at the file header alone would not find
         // the damage.
         for (size_t i = 4096 + 100; i < bytes.size() && i < 4096 * 4; ++i)
             bytes[i] = char(0xA5 ^ i);
         storage_test::writeFile(path, bytes);
     }},
};

class KeyValueStoreDamage : public testing::TestWithParam<DamageCase>
{
};

} // namespace

TEST_P(KeyValueStoreDamage, IsReportedAndLeftUntouched)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    GetParam().damage(path);
    const std::string before = storage_test::readFile(path);
    // If the damage step wrote nothing, the comparison at the end would prove nothing.
    ASSERT_FALSE(before.empty());

    LogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_TRUE(log.has(LogLevel::Error, {path, "left untouched"}));
    EXPECT_FALSE(store.isPersistent());
    // The session goes on in memory.
    EXPECT_TRUE(store.setInt("coins", 5));
    EXPECT_EQ(store.getInt("coins"), 5);
    {
        KeyValueStore::Batch batch(store);
        store.setInt("coins", 6);
        EXPECT_TRUE(batch.commit());
    }
    // With no file behind the session there is nothing to write, and that counts as success.
    EXPECT_TRUE(store.flush());
    // Closed before the file is read again, so a write made on closing would be noticed too.
    store.close();
    EXPECT_EQ(storage_test::readFile(path), before) << "the damaged file was changed";
}

// The generator names each run after its case, which gives names ending in /Garbage or /Truncated
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreDamage, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(KeyValueStore, UnopenablePathsRunInMemory)
{
    TempDir dir;
    // path, what is there
    // A FIFO in the file's place is refused at once, not waited on for a writer.
    const std::string fifo = dir.file("fifo.db");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, const char*> cases[] = {
        {dir.path().string(), "a directory"},
        {dir.file("missing/dir/store.db"), "a missing directory"},
        {fifo, "a FIFO"},
    };
    for (const auto& [path, what] : cases)
    {
        SCOPED_TRACE(what);
        LogCapture log;
        KeyValueStore store;
        EXPECT_FALSE(store.open(path));
        EXPECT_TRUE(log.has(LogLevel::Error, {path}));
        EXPECT_TRUE(store.setInt("a", 1));
        EXPECT_EQ(store.getInt("a"), 1);
    }
    // The store must not make the parent directories of a path it could not open.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST(KeyValueStore, AReadOnlyFileIsFoundAtOpenAndRunsInMemory)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("coins", 70);
        // The clean close leaves the data in the database file, so the bytes read next are the
        // whole store.
        store.close();
    }
    const std::string before = storage_test::readFile(path);
    // Read-only for everyone; root ignores modes, so the check runs as an unprivileged user there.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // Another user needs to read and enter the directory to reach the file at all, or the open
    // would fail for a different reason. The owner keeps write access.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    // 0: refused at open with one error line, the session then in memory; else the bits of what
    // went wrong.
    const auto openReadOnly = [&path]
    {
        LogCapture log;
        KeyValueStore store;
        const bool opened = store.open(path);
        const bool reported = log.has(LogLevel::Error, {path, "read-only"});
        const bool inMemory = !store.isPersistent() && store.setInt("coins", 5) && store.getInt("coins") == 5;
        // The bits add up: a store that opened, logged nothing and stayed persistent gives 1 + 2 +
        // 4 = 7. They fit in a process exit status, which the forked branch below needs.
        return (opened ? 1 : 0) | (reported ? 0 : 2) | (inMemory ? 0 : 4);
    };
    if (geteuid() != 0)
    {
        EXPECT_EQ(openReadOnly(), 0);
    }
    else
    {
        // The user is changed in a child because a process that gives up root this way cannot take
        // it back; the test itself goes on as before.
        const pid_t pid = fork();
        if (pid == 0)
        {
            // The group goes first, since after setuid the process would no longer have the right
            // to change it. Status 8 lies outside the 0 to 7 that the check can return.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(8);
            _exit(openReadOnly());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that crashed has no exit status to read, so that is ruled out first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1: opened, 2: not reported, 4: not in memory, 8: could not drop to an unprivileged user";
    }
    EXPECT_EQ(storage_test::readFile(path), before);
}
