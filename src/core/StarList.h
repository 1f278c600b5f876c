#pragma once
// A feature's settings as a list of ints, persisted as one string of decimal fields joined by "*"
// under the feature's own key. Every feature's config store is one of these.

#include <string>
#include <string_view>
#include <vector>

class StarList
{
public:
    /// A list stored under `key` that always holds at least `count` values once loaded.
    StarList(std::string key, int count);
    ~StarList();
    StarList(const StarList&) = delete;
    StarList& operator=(const StarList&) = delete;

    /// Forgets the loaded values of every list, so each reads the store again on its next use
    /// (when the store was replaced, as in tests).
    static void unloadAll();

    const std::string& key() const { return key_; }
    bool isLoaded() const { return loaded_; }
    /// The values, loading them first when the list is still empty.
    const std::vector<int>& values();
    int size() { return int(values().size()); }

    /// Reads the stored string again.
    void load();
    /// Writes the whole list under the key at once.
    void save();
    /// Forgets the loaded values; the next access reads the store again.
    void unload()
    {
        values_.clear();
        loaded_ = false;
    }

    /// The value at `index`; 0 (and logged) outside the list.
    int get(int index);
    /// Stores `value` at `index` and saves, only when it differs. False when nothing changed.
    bool set(int index, int value);
    /// Adds `delta` at `index` and saves (always, even for 0).
    void change(int index, int delta);
    /// Adds `delta` at `index` with a floor of 0 and saves; the new value (0 outside the list).
    int addFloored(int index, int delta);
    /// Sets every value at once and saves.
    void assign(std::vector<int> values);

    /// The list a stored string stands for: fields split on "*"; a string of one field is
    /// ignored as a whole; each field reads as its leading decimal number (0 when there is
    /// none or it does not fit an int); then zeros up to `count`. A longer list keeps its
    /// extra values. `badFields` counts the fields that were not clean numbers.
    struct Parsed
    {
        std::vector<int> values;
        int badFields = 0;
        bool padded = false;
    };
    static Parsed parse(std::string_view text, int count);
    static std::string format(const std::vector<int>& values);

private:
    bool inRange(int index, const char* op);

    std::string key_;
    int count_;
    std::vector<int> values_;
    bool loaded_ = false;
    // The stored string last read and what it parsed to: a store that still holds it (the next
    // launch's, or a reload after unloadAll) gives the same list without a parse.
    std::string readText_;
    Parsed readParsed_;
    bool hasRead_ = false;
};
