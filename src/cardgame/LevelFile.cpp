/*
 * Turns the unscrambled JSON text of a level into a LevelFile and checks how its cards lie on each
 * other. parse hands the text to cJSON, and a Reader walks the tree from level through desk to
 * card, passing a Path down so that a failure can name its place. The first problem ends the read,
 * is kept in Reader::error and leaves the caller's LevelFile as it was. checkStructure takes a
 * level already parsed and only reports what the reader lets through, such as unknown cover ids
 * and cover cycles.
 */
#include "src/cardgame/LevelFile.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace
{

// Lets a unique_ptr own the tree: cJSON_Delete frees the root with all its children, so each
// return in parse releases it.
struct JsonDeleter
{
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};

// Where the reader is in the document, rendered as "desk[3].o[2]" only when a read fails.
struct Path
{
    // Points at the caller's Path, not at a copy, so a parent must outlive its children. Naming
    // each step, as level does with sp and dp, keeps it alive; storing a.member(x).member(y) would
    // keep a pointer to a destroyed temporary.
    const Path* parent = nullptr;
    const char* key = nullptr; // a member of the parent object, or
    int index = -1;            // an element of the parent list

    Path member(const char* k) const { return Path{this, k, -1}; }
    Path element(int i) const { return Path{this, nullptr, i}; }

    std::string str() const
    {
        // Renders the parents first, so the keys come out from the outermost to the innermost.
        std::string out = parent != nullptr ? parent->str() : std::string();
        if (key != nullptr)
            out += (out.empty() ? "" : ".") + std::string(key);
        else if (index >= 0)
            out += "[" + std::to_string(index) + "]";
        return out.empty() ? "(top)" : out;
    }
};

// The keys of a card, in the order the reader checks them.
enum CardKey
{
    kKeyId,
    kKeySpecial,
    kKeyT,
    kKeyX,
    kKeyY,
    kKeyR,
    kKeyZ,
    kKeyI,
    kKeyL,
    kKeySn,
    kKeyB,
    kKeyS,
    kKeyG,
    kKeyFl,
    kKeySt,
    kKeySf,
    kKeyTi,
    kKeyCl,
    kKeyVar,
    kKeyTu,
    kKeyH,
    kKeyW,
    kKeyO,
    kCardKeyCount
};

// A key of up to 8 bytes as one number, its first byte lowest, so a key is found by comparing
// numbers instead of strings.
constexpr uint64_t packKey(std::string_view key)
{
    // For "id" the bytes are 0x69 and 0x64, which pack to 0x6469.
    uint64_t packed = 0;
    for (size_t i = 0; i < key.size(); ++i)
        packed |= uint64_t(uint8_t(key[i])) << (8 * i);
    return packed;
}

// The text stays beside its number because error paths need the name.
struct CardKeyName
{
    const char* name;
    uint64_t packed;
};

constexpr CardKeyName cardKeyName(const char* name)
{
    return {name, packKey(name)};
}

// Indexed by CardKey, so the rows must stay in the enum's order. A key added to the enum without a
// row here would leave the last entry with a null name and the number 0.
constexpr CardKeyName kCardKeys[kCardKeyCount] = {
    cardKeyName("id"), cardKeyName("special"), cardKeyName("t"),  cardKeyName("x"),   cardKeyName("y"),
    cardKeyName("r"),  cardKeyName("z"),       cardKeyName("i"),  cardKeyName("l"),   cardKeyName("sn"),
    cardKeyName("b"),  cardKeyName("s"),       cardKeyName("g"),  cardKeyName("fl"),  cardKeyName("st"),
    cardKeyName("sf"), cardKeyName("ti"),      cardKeyName("cl"), cardKeyName("var"), cardKeyName("tu"),
    cardKeyName("h"),  cardKeyName("w"),       cardKeyName("o"),
};

/// The CardKey of a member name, -1 for any other name.
int cardKey(const char* name)
{
    if (name == nullptr)
        return -1;
    uint64_t packed = 0;
    for (size_t i = 0; name[i] != '\0'; ++i)
    {
        // Tested before the shift, since i = 8 would shift a 64-bit number by 64, which is
        // undefined. A name of exactly eight bytes still passes.
        if (i == 8)
            return -1; // longer than any card key
        packed |= uint64_t(uint8_t(name[i])) << (8 * i);
    }
    // Equal numbers mean equal names, as no byte of a name is zero. An empty name packs to 0,
    // which matches no key.
    for (int k = 0; k < kCardKeyCount; ++k)
        if (kCardKeys[k].packed == packed)
            return k;
    return -1;
}

// The counters of a card: read as given, or clamped at 0 when only a positive value counts.
struct CardField
{
    // Indexes both the found items and kCardKeys, so one row gives the value to read and the name
    // to report.
    CardKey slot;
    int CardData::*member;
    bool positiveOnly;
};
// The order of the rows decides which of several bad counters is reported. r, z and i may be
// negative; the others may not.
constexpr CardField kCardFields[] = {
    {kKeyR, &CardData::r, false},  {kKeyZ, &CardData::z, false},    {kKeyI, &CardData::i, false},
    {kKeyL, &CardData::l, true},   {kKeySn, &CardData::sn, true},   {kKeyB, &CardData::b, true},
    {kKeyS, &CardData::s, true},   {kKeyG, &CardData::g, true},     {kKeyFl, &CardData::fl, true},
    {kKeySt, &CardData::st, true}, {kKeySf, &CardData::sf, true},   {kKeyTi, &CardData::ti, true},
    {kKeyCl, &CardData::cl, true}, {kKeyVar, &CardData::var, true}, {kKeyTu, &CardData::tu, true},
    {kKeyH, &CardData::h, true},   {kKeyW, &CardData::w, true},
};

// Reads one document; the first problem found ends the read with its key path.
class Reader
{
public:
    std::string error;

    bool fail(const Path& path, const char* what)
    {
        // Keeps the first message, which names the exact place, should a caller further up report
        // again. The false it returns lets a caller fail and leave in one statement.
        if (error.empty())
            error = path.str() + ": " + what;
        return false;
    }

    bool toInt(const cJSON* item, const Path& path, int& out)
    {
        if (!cJSON_IsNumber(item))
            return fail(path, "not a number");
        const double v = item->valuedouble;
        // The range is tested on the double because casting a value that does not fit an int is
        // undefined. 1e400 is read as infinity and refused, and so is 2147483647.5, although its
        // whole part would fit.
        if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0)
            return fail(path, "number out of range");
        out = static_cast<int>(v); // truncated towards zero
        return true;
    }

    /// An optional integer: a null item (its key absent) leaves out as it is.
    bool optInt(const cJSON* item, const char* key, const Path& path, int& out)
    {
        // The value the caller put in out beforehand serves as the default.
        return item == nullptr || toInt(item, path.member(key), out);
    }

    bool reqInt(const cJSON* obj, const char* key, const Path& path, int& out)
    {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
        if (item == nullptr)
            return fail(path.member(key), "missing");
        return toInt(item, path.member(key), out);
    }

    /// A list of integers at `here`; a null item (absent) appends nothing unless required.
    bool intList(const cJSON* item, const Path& here, std::vector<int>& out, bool required, size_t maxLength)
    {
        // required asks only that the key is there: an empty list passes, and a caller that needs
        // an element tests for it, as level does for wildCost.
        if (item == nullptr)
            return required ? fail(here, "missing") : true;
        if (!cJSON_IsArray(item))
            return fail(here, "not a list");
        // Counts first and stops at the first element over the limit, so an overlong list is
        // refused before out grows. With maxLength 3, three elements pass and a fourth fails.
        size_t length = 0;
        for (const cJSON* e = item->child; e != nullptr; e = e->next)
            if (++length > maxLength)
                return fail(here, "list too long");
        out.reserve(out.size() + length);
        int index = 0;
        // Follows the next links because cJSON keeps a list as a chain, where a lookup by index
        // would walk from the start each time.
        for (const cJSON* e = item->child; e != nullptr; e = e->next, ++index)
        {
            int v = 0;
            if (!toInt(e, here.element(index), v))
                return false;
            out.push_back(v);
        }
        return true;
    }

    bool list(const cJSON* obj, const char* key, const Path& path, std::vector<int>& out, bool required,
              size_t maxLength = level_file::kMaxListLength)
    {
        return intList(cJSON_GetObjectItemCaseSensitive(obj, key), path.member(key), out, required, maxLength);
    }

    bool card(const cJSON* obj, const Path& path, CardData& out)
    {
        if (!cJSON_IsObject(obj))
            return fail(path, "not a card object");
        // One walk over the card's members finds each known key (its first occurrence, as a
        // lookup by name would); the keys are then read in their fixed order, so the first
        // problem reported stays the same whatever order the file writes them in.
        const cJSON* slots[kCardKeyCount] = {};
        for (const cJSON* e = obj->child; e != nullptr; e = e->next)
        {
            const int k = cardKey(e->string);
            if (k >= 0 && slots[k] == nullptr)
                slots[k] = e;
        }
        CardData& c = out; // a fresh card, dropped with the whole level when a read fails
        // id is the one key a card must have: the o lists of other cards refer to it, and
        // checkStructure counts covers by it.
        if (slots[kKeyId] == nullptr)
            return fail(path.member("id"), "missing");
        if (!toInt(slots[kKeyId], path.member("id"), c.id))
            return false;
        if (const cJSON* special = slots[kKeySpecial])
        {
            const Path sp = path.member("special");
            if (!cJSON_IsObject(special))
                return fail(sp, "not an object");
            const cJSON* num = nullptr;
            const cJSON* faces[2] = {};
            // Here too the first occurrence of a key wins, and a repeated one is passed over.
            for (const cJSON* e = special->child; e != nullptr; e = e->next)
            {
                if (e->string == nullptr)
                    continue;
                if (num == nullptr && std::strcmp(e->string, "num") == 0)
                    num = e;
                else if (faces[0] == nullptr && std::strcmp(e->string, "inversedUp") == 0)
                    faces[0] = e;
                else if (faces[1] == nullptr && std::strcmp(e->string, "inversedDown") == 0)
                    faces[1] = e;
            }
            if (num != nullptr)
            {
                if (!toInt(num, sp.member("num"), c.num))
                    return false;
                // The file's -1 becomes the named constant that the rest of the code can test for;
                // an absent num leaves the value of the fresh record.
                if (c.num == -1)
                    c.num = CardData::kSuitOnly;
            }
            static constexpr const char* kFaceKeys[] = {"inversedUp", "inversedDown"};
            // Reads up before down whatever order the file has; an absent face adds nothing to
            // inversed.
            for (int f = 0; f < 2; ++f)
            {
                int v = 0;
                if (faces[f] != nullptr)
                {
                    if (!toInt(faces[f], sp.member(kFaceKeys[f]), v))
                        return false;
                    c.inversed.push_back(v);
                }
            }
        }
        // Set before the read, so a card without t ends as kNoSuit, and a negative t is brought to
        // the same value below. LevelData::readCard later replaces it with a suit from 0 to 3.
        c.t = CardData::kNoSuit;
        if (!optInt(slots[kKeyT], "t", path, c.t))
            return false;
        if (c.t < 0)
            c.t = CardData::kNoSuit;
        int x = 0, y = 0;
        if (!optInt(slots[kKeyX], "x", path, x) || !optInt(slots[kKeyY], "y", path, y))
            return false;
        // Converted to float before the sign is dropped, since the absolute value of -2147483648
        // does not fit an int. A coordinate exactly at the limit passes on either side.
        if (std::fabs(static_cast<float>(x)) > level_file::kMaxCoordinate ||
            std::fabs(static_cast<float>(y)) > level_file::kMaxCoordinate)
            return fail(path, "position out of range");
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
        // Counters read as given; those that only count when positive are clamped at 0.
        for (const CardField& f : kCardFields)
        {
            // A key the file leaves out keeps the fresh record's value. A -2 given for l becomes
            // 0, while for z it stays -2.
            if (!optInt(slots[f.slot], kCardKeys[f.slot].name, path, c.*f.member))
                return false;
            if (f.positiveOnly && c.*f.member < 0)
                c.*f.member = 0;
        }
        // o lists the ids of the cards lying on this one. They cannot be matched here, as later
        // cards of the table are not read yet; checkStructure does it afterwards.
        return intList(slots[kKeyO], path.member("o"), c.o, false, level_file::kMaxCovers);
    }

    bool desk(const cJSON* obj, const Path& path, std::vector<CardData>& out)
    {
        const Path here = path.member("desk");
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, "desk");
        if (item == nullptr)
            return fail(here, "missing");
        if (!cJSON_IsArray(item))
            return fail(here, "not a list");
        const int count = cJSON_GetArraySize(item);
        // Comes before the reserve, so an oversized table is refused before memory is set aside
        // for it. An empty table passes: LevelData refuses it as the main table, and
        // checkStructure reports it for any table.
        if (count > level_file::kMaxCardsPerTable)
            return fail(here, "too many cards");
        out.reserve(static_cast<size_t>(count));
        int index = 0;
        for (const cJSON* e = item->child; e != nullptr; e = e->next, ++index)
        {
            // The record is created in place and filled through the reference. A failed card
            // leaves a half-read one in out, which goes when level drops its local tables.
            if (!card(e, here.element(index), out.emplace_back()))
                return false;
        }
        return true;
    }

    bool level(const cJSON* root, LevelFile& out)
    {
        const Path top;
        if (!cJSON_IsObject(root))
            return fail(top, "not an object");
        // Everything is read into this local and moved to out at the very end, so a failure at any
        // point leaves out untouched.
        LevelFile f;
        if (!reqInt(root, "bottomNum", top, f.bottomNum))
            return false;
        // 0 is accepted here, and checkStructure merely reports it.
        if (f.bottomNum < 0 || f.bottomNum > level_file::kMaxStock)
            return fail(top.member("bottomNum"), "out of range");
        std::vector<int> rewardCoins;
        if (!list(root, "bottomCardRewardCoins", top, rewardCoins, true))
            return false;
        // Only the first entry counts; an empty list keeps the default of LevelFile.
        if (!rewardCoins.empty())
            f.bottomCardRewardCoins = rewardCoins.front();
        // The chain stops at its first failure, so its order decides which problem is reported. An
        // absent optional list stays empty, and for bottomCardCost and cancelCost LevelData then
        // uses a fixed cost.
        if (!list(root, "continuousRewardScores", top, f.continuousRewardScores, false) ||
            !list(root, "bottomCardCost", top, f.bottomCardCost, false) ||
            !reqInt(root, "cardSendInterval", top, f.cardSendInterval) ||
            !reqInt(root, "cardFlyInterval", top, f.cardFlyInterval) ||
            !list(root, "cancelCost", top, f.cancelCost, false) ||
            !list(root, "boosterCost", top, f.boosterCost, false) ||
            !list(root, "continuousRewardCoins", top, f.continuousRewardCoins, false) ||
            !reqInt(root, "passRate", top, f.passRate) || !reqInt(root, "sendCardPosY", top, f.sendCardPosY) ||
            !list(root, "bottomCardRewardScores", top, f.bottomCardRewardScores, false))
            return false;
        std::vector<int> wild;
        if (!list(root, "wildCost", top, wild, true))
            return false;
        if (wild.empty())
            return fail(top.member("wildCost"), "empty list");
        f.wildCost = wild.front();
        if (!list(root, "boosterType", top, f.boosterType, false) || !list(root, "starScores", top, f.starScores, true))
            return false;
        // The star bar places mark k at starScores[k] / starScores[2]: three ascending marks, the last above 0.
        if (f.starScores.size() < 3)
            return fail(top.member("starScores"), "fewer than three marks");
        // Equal marks are allowed: 0, 0, 500 passes, while 300, 200, 500 and 0, 0, 0 are refused.
        if (f.starScores[2] <= 0 || f.starScores[0] > f.starScores[1] || f.starScores[1] > f.starScores[2])
            return fail(top.member("starScores"), "marks not ascending to a positive full bar");
        // The extra tables are optional as a whole, but a spare object must hold a desks list,
        // which may be empty. desks[0] becomes table 1, since table 0 is the main desk.
        const cJSON* spare = cJSON_GetObjectItemCaseSensitive(root, "spare");
        if (spare != nullptr)
        {
            const Path sp = top.member("spare");
            if (!cJSON_IsObject(spare))
                return fail(sp, "not an object");
            const Path dp = sp.member("desks");
            const cJSON* desks = cJSON_GetObjectItemCaseSensitive(spare, "desks");
            if (desks == nullptr)
                return fail(dp, "missing");
            if (!cJSON_IsArray(desks))
                return fail(dp, "not a list");
            if (cJSON_GetArraySize(desks) > level_file::kMaxExtraTables)
                return fail(dp, "too many tables");
            int index = 0;
            for (const cJSON* d = desks->child; d != nullptr; d = d->next, ++index)
            {
                const Path here = dp.element(index);
                if (!cJSON_IsObject(d))
                    return fail(here, "not an object");
                std::vector<CardData> table;
                // Each entry is an object with a desk list of its own, so the main table's reader
                // serves here too, with the same card limit.
                if (!desk(d, here, table))
                    return false;
                f.extraTablesCards.push_back(std::move(table));
            }
        }
        std::vector<int> control;
        if (!list(root, "cardControl", top, control, false))
            return false;
        // As with the reward coins, only the first entry is used, and an absent or empty list
        // keeps the default.
        if (!control.empty())
            f.firstCardNum = control.front();
        if (!desk(root, top, f.cards))
            return false;
        out = std::move(f);
        return true;
    }
};

} // namespace

const std::vector<CardData>& LevelFile::table(int t) const
{
    // Extra tables are numbered from 1 but stored from 0. Any other t, negative or too large,
    // gives the main table, so the index stays inside the vector.
    if (t >= 1 && t <= static_cast<int>(extraTablesCards.size()))
        return extraTablesCards[static_cast<size_t>(t - 1)];
    return cards;
}

namespace level_file
{

bool parse(std::string_view text, LevelFile& out, std::string& error)
{
    const char* end = nullptr;
    // Takes the length because a string_view promises no terminating zero. The false lets parsing
    // stop after the document whatever follows, and end receives that place, or the place of the
    // error.
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false));
    if (!root)
    {
        const size_t offset = end != nullptr && end >= text.data() ? static_cast<size_t>(end - text.data()) : 0;
        error = "offset " + std::to_string(offset) + ": not valid JSON";
        return false;
    }
    // Looks at what cJSON left unread: blanks and zero bytes may trail the document, anything else
    // fails. The text {} x is refused at offset 3.
    for (const char* p = end; p != nullptr && p < text.data() + text.size(); ++p)
    {
        if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t' && *p != '\0')
        {
            error = "offset " + std::to_string(p - text.data()) + ": text after the document";
            return false;
        }
    }
    Reader reader;
    if (!reader.level(root.get(), out))
    {
        error = reader.error;
        return false;
    }
    return true;
}

bool isLayoutKind(int t)
{
    // The gaps are 4, 12 to 20, 27 and 28, besides everything below 0 or above 34. The reader
    // takes such a kind as it is; the answer here only decides whether checkStructure reports it.
    return (t >= 0 && t <= 3) || (t >= 5 && t <= 11) || (t >= 21 && t <= 26) || (t >= 29 && t <= 34);
}

std::vector<std::string> checkStructure(const LevelFile& level)
{
    std::vector<std::string> problems;
    if (level.bottomNum < 1)
        problems.push_back("bottomNum: no stock card for the first draw");
    // Each table is checked by itself, so the same id may appear in two tables, and a cover must
    // be in the same table as the card it covers.
    for (int t = 0; t < level.tableCount(); ++t)
    {
        const std::vector<CardData>& cards = level.table(t);
        const std::string name = "table " + std::to_string(t);
        if (cards.empty())
            problems.push_back(name + ": no cards");
        std::map<int, size_t> byId;
        for (size_t i = 0; i < cards.size(); ++i)
        {
            // emplace refuses an id that is already there, so each further card with it is
            // reported once.
            if (!byId.emplace(cards[i].id, i).second)
                problems.push_back(name + ": duplicate id " + std::to_string(cards[i].id));
            if (cards[i].t != CardData::kNoSuit && !isLayoutKind(cards[i].t))
                problems.push_back(name + ": card " + std::to_string(cards[i].id) + " has unknown kind " +
                                   std::to_string(cards[i].t));
        }
        bool coversKnown = true;
        for (const CardData& c : cards)
        {
            for (int cover : c.o)
            {
                if (cover == c.id)
                    problems.push_back(name + ": card " + std::to_string(c.id) + " covers itself");
                else if (byId.find(cover) == byId.end())
                {
                    problems.push_back(name + ": card " + std::to_string(c.id) + " covered by unknown id " +
                                       std::to_string(cover));
                    coversKnown = false;
                }
            }
        }
        // A cover that is not in the table could never be removed, so the count below would report
        // the cards under it as a cycle. The unknown ids are already reported; the next table goes
        // on.
        if (!coversKnown)
            continue;
        // Remove free cards repeatedly; whatever stays is held in a cover cycle.
        std::map<int, int> coverCount;
        std::map<int, std::vector<int>> covering; // id -> ids of the cards it lies on
        for (const CardData& c : cards)
        {
            // A set counts a cover listed twice only once. The card's own id is taken out because
            // covering itself was reported above and would hold the card for ever.
            std::set<int> unique(c.o.begin(), c.o.end());
            unique.erase(c.id);
            // Adding even 0 creates the entry, which is how a card without covers gets into the
            // list of free ones. Cards sharing an id add up under one entry.
            coverCount[c.id] += static_cast<int>(unique.size());
            for (int cover : unique)
                covering[cover].push_back(c.id);
        }
        std::vector<int> free;
        for (const auto& [id, n] : coverCount)
            if (n == 0)
                free.push_back(id);
        size_t removed = 0;
        // With card 1 under 2, and 3 and 4 each under the other, only 2 starts free. Removing it
        // frees 1, then the list is empty with two removed out of four, so two cards are reported.
        while (!free.empty())
        {
            const int id = free.back();
            free.pop_back();
            ++removed;
            // A count reaches 0 only once, so no id is put on the list twice and the loop ends.
            for (int below : covering[id])
                if (--coverCount[below] == 0)
                    free.push_back(below);
        }
        // The number left includes cards that merely lie under a cycle, as they cannot be freed
        // either. It counts distinct ids, not records.
        if (removed < coverCount.size())
            problems.push_back(name + ": " + std::to_string(coverCount.size() - removed) +
                               " cards in a cover cycle can never be uncovered");
    }
    return problems;
}

} // namespace level_file
