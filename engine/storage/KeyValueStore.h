#pragma once
// The persistent key-value store on SQLite. Reads come from an in-memory cache loaded at open;
// every set is written through in its own transaction before it returns, and a Batch commits
// several sets together or none. A damaged database file is reported and left untouched, and the
// store then keeps the session's values in memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng
{

class KeyValueStore
{
public:
    /// The table, and the statement every set runs; the benchmark that compares the store with
    /// bare SQLite uses them too.
    static constexpr const char kSchemaSql[] =
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    static constexpr const char kUpsertSql[] =
        "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;";

    /// Opens a read-write connection (creating the file) with the store's flags and pragmas;
    /// null with `error` set when that fails. For the benchmark and tools.
    static sqlite3* openConnection(const std::string& path, std::string& error);

    /// The stored type of a value; also the tag in the table's type column.
    enum class Type
    {
        Int = 0,
        Bool = 1,
        Double = 2,
        String = 3,
    };

    /// A fresh, empty store in memory.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The process-wide store the game uses. It starts empty in memory; the host opens it on the
    /// save file, tests call openInMemory() for a fresh one.
    static KeyValueStore& shared();

    /// Opens (creating when missing) the database file and loads it. False when the file is
    /// damaged or cannot be opened: that is logged, the file is left as it is and the store runs
    /// empty in memory for the session.
    bool open(const std::string& path);
    /// Drops the current database (an open file is closed) and starts empty in memory.
    void openInMemory();
    /// Closes the file after a checkpoint; the store is then empty in memory.
    void close();
    /// True while the values go to a file.
    bool isPersistent() const { return !path_.empty(); }
    /// The open file, "" in memory.
    const std::string& path() const { return path_; }

    bool has(std::string_view key) const;
    /// The stored type, none when the key is missing.
    std::optional<Type> typeOf(std::string_view key) const;

    // A missing key, or a value that cannot be read as the asked type, reads as `def`. An int
    // reads as a bool (non-zero is true) and a bool as the int 0 or 1; no other type converts.
    int getInt(std::string_view key, int def = 0) const;
    bool getBool(std::string_view key, bool def = false) const;
    double getDouble(std::string_view key, double def = 0.0) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    // Each set replaces the key's value and type. It returns once the value is in the database,
    // or with false when writing failed (logged; the session still sees the new value).
    bool setInt(std::string_view key, int value);
    bool setBool(std::string_view key, bool value);
    bool setDouble(std::string_view key, double value);
    bool setString(std::string_view key, std::string_view value);

    /// Checkpoints the WAL into the database file. False when it failed.
    bool flush();

    /// Groups sets: they reach the file together at commit(), or not at all when the scope is
    /// left without commit (the cache then rolls back too). A batch inside a batch commits with
    /// the outer one; abandoning it undoes only its own sets.
    class Batch
    {
    public:
        explicit Batch(KeyValueStore& store = KeyValueStore::shared());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// False when the batch could not be written; none of its sets is then kept.
        bool commit();

    private:
        KeyValueStore* store_;
        uint64_t generation_;
        size_t undoMark_;
        bool open_ = true;
    };

private:
    using Value = std::variant<int, bool, double, std::string>;

    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    struct Undo
    {
        std::string key;
        std::optional<Value> before;
    };

    struct Statement
    {
        sqlite3_stmt* stmt = nullptr;
        bool run(); // steps once and resets; true on success
    };

    template <class T> bool put(std::string_view key, const T& value);
    bool writeRow(std::string_view key, const Value& value);
    const Value* find(std::string_view key) const;

    enum class WalOpen
    {
        Opened,
        Failed,
        StepByStep, // not begun: the open goes on statement by statement
    };
    bool openDatabase(const std::string& path, bool checkFirst, bool inWal, std::string& error);
    WalOpen openWalInOneTransaction(const std::string& path, std::string& error);
    bool prepareStatements(std::string& error);
    bool prepareBatchStatements();
    void restartLongWal(const std::string& path);
    bool loadRows(const std::string& source, std::string& error);
    /// The connection and its statements go; the cache, batches and path stay.
    void closeConnection();
    void closeDatabase();
    void useMemoryDatabase();
    bool openPendingMemoryDatabase();

    size_t beginBatch();
    bool endBatch(uint64_t generation, size_t undoMark, bool commit);
    void undoTo(size_t undoMark);

    sqlite3* db_ = nullptr;
    // In memory, the connection is made at the first write: a launch that opens its file right
    // away never makes one.
    bool memoryPending_ = false;
    Statement upsert_;
    Statement savepoint_;
    Statement release_;
    Statement rollbackTo_;
    Statement rollbackAll_;
    std::string path_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
    std::vector<Undo> undo_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    uint64_t generation_ = 0; // bumped on every open, so a batch never outlives its database
};

} // namespace eng
