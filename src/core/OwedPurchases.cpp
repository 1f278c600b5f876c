/*
 * Keeps bought packs as text in the key-value store until they are paid. record appends a pack to
 * its product's text, and pay grants a pack's items and rewrites the text without it; both start
 * from owed, which reads and parses the store afresh. A Claim lists its pack in the in-memory set
 * behind held(), so take, hasUnclaimed and payUnclaimed pass over it. The claim's collect or its
 * destructor then pays through pay.
 */
#include "src/core/OwedPurchases.h"

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

namespace
{

constexpr int kFirstProduct = 1;
constexpr int kLastProduct = 99;

/// The packs that a live popup holds, as (product, id); nothing of it is stored.
std::set<std::pair<int, int>>& held()
{
    // Lives in memory alone, so after a restart each stored pack counts as unclaimed. Claim's
    // constructor inserts, release erases, and a move leaves the entry in place.
    static std::set<std::pair<int, int>> claims;
    return claims;
}

/// The next id to hand out; ids only grow in a run, and a product's new pack never reuses one of
/// its stored packs.
int nextId = 1;

bool validProduct(int product, const char* what)
{
    if (product >= kFirstProduct && product <= kLastProduct)
        return true;
    ENG_LOGW("OwedPurchases::%s: product %d is outside %d..%d; ignored", what, product, kFirstProduct, kLastProduct);
    return false;
}

// Accepts a field only when all of it is one int: "12" passes, while "", "12x" and a number too
// large for int fail. from_chars alone would stop at the x and report success, hence the test of
// ptr.
bool wholeInt(std::string_view field, int& value)
{
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    return !field.empty() && ec == std::errc() && ptr == end;
}

void store(int product, const std::vector<OwedPurchases::Pack>& packs)
{
    eng::KeyValueStore::shared().setString(OwedPurchases::key(product), OwedPurchases::format(packs));
}

} // namespace

std::string OwedPurchases::key(int product)
{
    return kKeyPrefix + std::to_string(product);
}

// The product is left out because the key carries it. A ShownAgain pack with id 5, detail 2 and 10
// of item number 3 becomes "5,2,1,3,10".
std::string OwedPurchases::format(const std::vector<Pack>& packs)
{
    std::string text;
    for (const Pack& pack : packs)
    {
        if (!text.empty())
            text += ';';
        text += std::to_string(pack.id) + ',' + std::to_string(pack.detail) + ',' +
                (pack.unclaimed == Unclaimed::ShownAgain ? '1' : '0');
        for (const Item& item : pack.items)
            text += ',' + std::to_string(toInt(item.item)) + ',' + std::to_string(item.count);
    }
    return text;
}

std::vector<OwedPurchases::Pack> OwedPurchases::parse(int product, std::string_view text)
{
    std::vector<Pack> packs;
    for (const std::string& piece : splitString(text, ";", true))
    {
        // id, detail, what becomes of it unclaimed, then item and count pairs.
        const std::vector<std::string> fields = splitString(piece, ",", false);
        std::vector<int> values(fields.size());
        // Three leading fields plus pairs make an odd count, so "5,2,1,3" is refused before its
        // numbers are read, while "5,2,1", a pack without items, is valid.
        bool whole = fields.size() >= 3 && fields.size() % 2 == 1;
        for (size_t i = 0; whole && i < fields.size(); ++i)
            whole = wholeInt(fields[i], values[i]);
        if (!whole || values[0] <= 0 || (values[2] != 0 && values[2] != 1))
        {
            ENG_LOGW("%s: damaged pack \"%s\" left out; it is not paid", key(product).c_str(), piece.c_str());
            continue;
        }
        Pack pack{values[0], product, values[1], values[2] == 1 ? Unclaimed::ShownAgain : Unclaimed::PaidByPoll, {}};
        for (size_t i = 3; i + 1 < values.size(); i += 2)
        {
            const GameItem item = toGameItem(values[i]);
            if (item == GameItem::None || values[i + 1] <= 0)
            {
                ENG_LOGW("%s: pack %d holds item %d x %d; left out", key(product).c_str(), pack.id, values[i],
                         values[i + 1]);
                continue;
            }
            pack.items.push_back({item, values[i + 1]});
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::vector<OwedPurchases::Pack> OwedPurchases::owed(int product)
{
    if (product < kFirstProduct || product > kLastProduct)
        return {};
    const eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    const std::string k = key(product);
    if (!kv.has(k))
        return {};
    return parse(product, kv.getString(k));
}

int OwedPurchases::record(int product, const std::vector<Item>& items, int detail, Unclaimed unclaimed)
{
    if (!validProduct(product, "record"))
        return 0;
    std::vector<Pack> packs = owed(product);
    // nextId restarts at 1 with the app, so the id must also pass the ids already stored for this
    // product. With stored ids 4 and 7 and nextId 1, the pack gets 8 and nextId becomes 9.
    int id = nextId;
    for (const Pack& pack : packs)
        id = std::max(id, pack.id + 1);
    nextId = id + 1;
    Pack pack{id, product, detail, unclaimed, {}};
    for (const Item& item : items)
    {
        if (!isValidItem(item.item) || item.count <= 0)
        {
            ENG_LOGW("OwedPurchases::record: product %d owes item %d x %d; left out", product, toInt(item.item),
                     item.count);
            continue;
        }
        pack.items.push_back(item);
    }
    packs.push_back(std::move(pack));
    store(product, packs);
    return id;
}

bool OwedPurchases::hasUnclaimed(int product)
{
    for (const Pack& pack : owed(product))
        if (!held().contains({product, pack.id}))
            return true;
    return false;
}

OwedPurchases::Claim OwedPurchases::take(int product)
{
    // owed returns a fresh vector, so moving a pack out of it leaves the stored record alone.
    // Building the Claim marks the pack as held, so a second take moves on to the next one.
    for (Pack& pack : owed(product))
        if (!held().contains({product, pack.id}))
            return Claim(std::move(pack));
    ENG_LOGI("OwedPurchases::take: nothing owed for product %d that no popup holds", product);
    return Claim();
}

std::vector<Item> OwedPurchases::pay(int product, int id)
{
    std::vector<Pack> packs = owed(product);
    const auto it = std::find_if(packs.begin(), packs.end(), [id](const Pack& p) { return p.id == id; });
    if (it == packs.end())
    {
        ENG_LOGI("OwedPurchases::pay: pack %d of product %d is not owed (paid already)", id, product);
        return {};
    }
    std::vector<Item> items = std::move(it->items);
    packs.erase(it);
    // Opened before the grants so that one commit covers both the items and the shortened list.
    // Written separately, an app ending between the two could pay the pack twice or lose it.
    eng::KeyValueStore::Batch batch;
    for (const Item& item : items)
        GameItemStore::grantItem(item);
    store(product, packs);
    if (!batch.commit())
    {
        ENG_LOGE("OwedPurchases::pay: pack %d of product %d could not be written; it stays owed", id, product);
        return {};
    }
    return items;
}

int OwedPurchases::payUnclaimed()
{
    int paid = 0;
    const eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    for (int product = kFirstProduct; product <= kLastProduct; ++product)
    {
        if (!kv.has(key(product)))
            continue;
        // The loop walks its own copy of the list, so pay can rewrite the stored text meanwhile.
        for (const Pack& pack : owed(product))
        {
            if (pack.unclaimed != Unclaimed::PaidByPoll || held().contains({product, pack.id}))
                continue;
            ENG_LOGI("product %d: pack %d was owed with no popup to collect it (the app ended); paid now", product,
                     pack.id);
            pay(product, pack.id);
            ++paid;
        }
    }
    return paid;
}

OwedPurchases::Claim::Claim(Pack pack) : pack_(std::move(pack))
{
    held().insert({pack_.product, pack_.id});
}

OwedPurchases::Claim::~Claim()
{
    if (holds())
    {
        ENG_LOGI("product %d: its popup left before the collect; pack %d is paid now", pack_.product, pack_.id);
        collect();
    }
}

OwedPurchases::Claim::Claim(Claim&& other) noexcept : pack_(std::move(other.pack_)), collected_(other.collected_)
{
    // A move leaves the source's id and product as they were. Without this reset, other would
    // still report holds(), and its destructor would pay the pack that was just handed on.
    other.pack_ = Pack{};
    other.collected_ = false;
}

OwedPurchases::Claim& OwedPurchases::Claim::operator=(Claim&& other) noexcept
{
    if (this != &other)
    {
        // Overwriting an uncollected pack would leave its entry in held(), and neither take nor
        // the poll would reach it for the rest of the run.
        if (holds())
            collect();
        pack_ = std::move(other.pack_);
        collected_ = other.collected_;
        other.pack_ = Pack{};
        other.collected_ = false;
    }
    return *this;
}

std::vector<Item> OwedPurchases::Claim::collect()
{
    if (!holds())
        return {};
    std::vector<Item> items = OwedPurchases::pay(pack_.product, pack_.id);
    release();
    return items;
}

// Runs whatever pay returned, so a pack that is still stored can be taken or polled again, while
// collected_ keeps this claim from paying a second time.
void OwedPurchases::Claim::release()
{
    held().erase({pack_.product, pack_.id});
    collected_ = true;
}
