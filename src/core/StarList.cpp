/*
 * Keeps a list of ints in memory and mirrors it to one string in the key-value store. Access goes
 * through values(), which loads on first use; a change edits the loaded list and writes the whole
 * string back. Live lists register themselves in a shared vector, which is how unloadAll reaches
 * them.
 */
#include "src/core/StarList.h"

#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>
#include <vector>

namespace
{

// A field reads as the C library reads a number; it is clean when it is exactly the decimal form
// that save() writes.
int readField(std::string_view field, bool& clean)
{
    const int value = parseIntLikeAtoi(field);
    // Compared with the decimal form written into a buffer: no string per field.
    char digits[16];
    // "12a" reads as 12, whose written form "12" differs from the field, so it is not clean; "007"
    // fails the same way.
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    clean = std::string_view(digits, size_t(end - digits)) == field;
    return value;
}

std::vector<StarList*>& liveLists()
{
    // Function-local, so a StarList that is itself a static object finds the vector already built,
    // and the vector outlives it at exit.
    static std::vector<StarList*> lists;
    return lists;
}

} // namespace

StarList::StarList(std::string key, int count) : key_(std::move(key)), count_(count < 0 ? 0 : count)
{
    liveLists().push_back(this);
}

StarList::~StarList()
{
    std::erase(liveLists(), this);
}

void StarList::unloadAll()
{
    for (StarList* list : liveLists())
        list->unload();
}

const std::vector<int>& StarList::values()
{
    if (!loaded_)
        load();
    return values_;
}

StarList::Parsed StarList::parse(std::string_view text, int count)
{
    Parsed out;
    if (text.find('*') != std::string_view::npos)
    {
        out.values.reserve(size_t(std::count(text.begin(), text.end(), '*')) + 1);
        size_t start = 0;
        while (true)
        {
            // "3**4" splits into "3", "" and "4": the empty field reads as 0, whose form "0" does
            // not match it, giving 3, 0, 4 and one bad field.
            const size_t star = text.find('*', start);
            const std::string_view field =
                text.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start);
            bool clean = false;
            out.values.push_back(readField(field, clean));
            if (!clean)
                ++out.badFields;
            if (star == std::string_view::npos)
                break;
            start = star + 1;
        }
    }
    if (int(out.values.size()) < count)
    {
        out.padded = true;
        out.values.resize(size_t(count), 0);
    }
    return out;
}

std::string StarList::format(const std::vector<int>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            text += '*';
        text += std::to_string(values[i]);
    }
    return text;
}

void StarList::load()
{
    std::string stored = eng::KeyValueStore::shared().getString(key_);
    // hasRead_ matters for a key never written: its empty text equals the initial readText_, and
    // without the flag the parse that pads the list to count_ would be skipped.
    if (!hasRead_ || stored != readText_)
    {
        readParsed_ = parse(stored, count_);
        readText_ = std::move(stored);
        hasRead_ = true;
    }
    const std::string& text = readText_;
    const Parsed& parsed = readParsed_;
    // A key never written is a new player's state, not a fault; anything else that did not
    // read cleanly is worth a line, since the next save rewrites it in the clean form.
    if (!text.empty() && (parsed.badFields > 0 || parsed.padded))
        ENG_LOGW("\"%s\": stored list \"%.80s\" read with %d bad field(s)%s", key_.c_str(), text.c_str(),
                 parsed.badFields, parsed.padded ? ", padded with zeros" : "");
    values_ = parsed.values;
    loaded_ = true;
}

void StarList::save()
{
    // Going through values() loads an unloaded list first, so saving it does not overwrite the
    // store with an empty string.
    eng::KeyValueStore::shared().setString(key_, format(values()));
}

bool StarList::inRange(int index, const char* op)
{
    // This call also loads the list, which is why callers may index values_ directly after a true
    // result.
    if (index >= 0 && index < int(values().size()))
        return true;
    ENG_LOGW("\"%s\": %s of index %d outside 0..%d ignored", key_.c_str(), op, index, int(values_.size()) - 1);
    return false;
}

int StarList::get(int index)
{
    return inRange(index, "read") ? values_[size_t(index)] : 0;
}

bool StarList::set(int index, int value)
{
    if (!inRange(index, "write") || values_[size_t(index)] == value)
        return false;
    values_[size_t(index)] = value;
    save();
    return true;
}

void StarList::change(int index, int delta)
{
    if (!inRange(index, "change"))
        return;
    // Saturates rather than overflowing; the lists hold counters and times far from the limits.
    const long long sum = static_cast<long long>(values_[size_t(index)]) + delta;
    values_[size_t(index)] = static_cast<int>(sum < INT_MIN ? INT_MIN : sum > INT_MAX ? INT_MAX : sum);
    save();
}

int StarList::addFloored(int index, int delta)
{
    if (!inRange(index, "change"))
        return 0;
    const long long sum = static_cast<long long>(values_[size_t(index)]) + delta;
    // A value of 3 with a delta of -5 sums to -2 and is stored as 0.
    values_[size_t(index)] = static_cast<int>(sum < 0 ? 0 : sum > INT_MAX ? INT_MAX : sum);
    save();
    return values_[size_t(index)];
}

void StarList::assign(std::vector<int> values)
{
    if (int(values.size()) < count_)
        values.resize(size_t(count_), 0);
    values_ = std::move(values);
    // Must be set before save(), whose values() call would otherwise load the old string over the
    // new values.
    loaded_ = true;
    save();
}
