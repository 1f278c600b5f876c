/*
 * Keeps the merge event's counters and ruby market in one list of integer slots, and the items
 * waiting for the board in a separate stored string. Reads and writes of the slots go through the
 * single list in configs(). Some slots also post a notification, but whether they do depends on
 * the call used, set() or change(). The market functions share the slot layout given by
 * offerSlot(): refreshRubyMarket() writes it, and the others read it or lower the stock.
 */
#include "src/merge/MergeConfig.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeEntry.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kPlateKey = "merge_add_items";

StarList& configs()
{
    static StarList list("merge_config", MergeConfig::kConfigCount);
    return list;
}

void post(const char* name)
{
    eng::Notifications::instance().post(name);
}

constexpr int kOfferSlots = 6;

// Offer 2, field 3 is slot 1 + 12 + 3 = 16, and the last one, offer 7, field 5, is slot 48, below
// the rubies in slot 50. The fields are in the order type, level, stock, percent, currency, price,
// which the readers and writers below rely on.
int offerSlot(int offer, int field)
{
    return int(EMergeConfig::RubyOffersFirst) + kOfferSlots * offer + field;
}

/// Offer prices by level 3..6, in coins and in rubies.
constexpr std::array<int, 4> kCoinPrices = {8000, 14000, 25000, 45000};
constexpr std::array<int, 4> kRubyPrices = {16, 32, 65, 120};
} // namespace

int MergeConfig::get(int slot)
{
    return configs().get(slot);
}

// Only the two daily video counters notify from here. Altering them through change() would save
// the value but tell no listener.
void MergeConfig::set(int slot, int value)
{
    if (!configs().set(slot, value))
        return;
    if (slot == int(EMergeConfig::VideoChestsToday))
    {
        ItemMergeChest::bUpdate = false;
        post("daily_merge_reward_chest_times_change");
        post("merge_chest_changed");
    }
    else if (slot == int(EMergeConfig::VideoItemsToday))
    {
        post("daily_merge_reward_item_times_change");
    }
}

// Only boss drops and the plane count notify from here; giving them a value through set() posts
// nothing.
void MergeConfig::change(int slot, int delta)
{
    configs().change(slot, delta);
    if (slot == int(EMergeConfig::BossDrops))
        post("merge_miss_boss_drop_count_change");
    else if (slot == int(EMergeConfig::PlaneCount))
        post("merge_plane_count_change");
}

void MergeConfig::load()
{
    configs().load();
}

void MergeConfig::save()
{
    configs().save();
}

void MergeConfig::unload()
{
    configs().unload();
}

// The fill stops just before slot 124, so the reset counter survives and goes up by one. With
// slots 0 and 1 back at 0 the market is drawn again on its next use, and the welcome may be
// offered again. The waiting items have their own key and are not touched.
void MergeConfig::reset()
{
    configs().load();
    std::vector<int> values = configs().values();
    const int resets = values[size_t(EMergeConfig::ResetCount)];
    std::fill(values.begin(), values.begin() + int(EMergeConfig::ResetCount), 0);
    values[size_t(EMergeConfig::ResetCount)] = resets + 1;
    configs().assign(std::move(values));
}

int MergeConfig::seasonForTests = 0;

int MergeConfig::season()
{
    configs().values();
    return seasonForTests;
}

int MergeConfig::getCollectionSetCount()
{
    configs().values();
    return kCollectionSets;
}

bool MergeConfig::isMergeEntryOpen()
{
    if (get(EMergeConfig::WelcomeShown) != 0)
        return false;
    // A "merge_guide" that was never stored counts as 0 and keeps the entry closed; card level 32
    // is the first to pass.
    return getUserInt("merge_guide", 0) > 1 && LayerMergeEntry::getSecondsLeft() > 0 && LevelData::level() > 31;
}

int MergeConfig::getRubies()
{
    return get(EMergeConfig::Rubies);
}

// A negative n spends rubies: 5 rubies and -8 leave 0, not -3. Callers that must be paid in full
// have to check the balance first. The notification goes out even if the total stays the same.
void MergeConfig::addRubies(int n)
{
    configs().addFloored(int(EMergeConfig::Rubies), n);
    post("ruby_count_change");
}

std::vector<MergeItemData> MergeConfig::getPlateAddItems()
{
    // Pairs of (type, level); the parse ignores a one-field string, and an odd last field is
    // dropped here.
    const std::vector<int> fields = StarList::parse(eng::KeyValueStore::shared().getString(kPlateKey), 0).values;
    std::vector<MergeItemData> items;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        items.push_back({fields[i], fields[i + 1]});
    return items;
}

// The list is rebuilt from its parsed pairs before the new one is appended, so a stray odd field
// is dropped and cannot shift the new pair.
void MergeConfig::addItemsToPlate(int type, int level)
{
    std::vector<int> fields;
    for (const MergeItemData& item : getPlateAddItems())
    {
        fields.push_back(item.type);
        fields.push_back(item.level);
    }
    fields.push_back(type);
    fields.push_back(level);
    eng::KeyValueStore::shared().setString(kPlateKey, StarList::format(fields));
}

bool MergeConfig::removePlateAddItem(int type, int level)
{
    std::vector<int> fields;
    bool found = false;
    for (const MergeItemData& item : getPlateAddItems())
    {
        // Only the first match is taken out: removing (3, 1) from (3, 1), (5, 2), (3, 1) leaves
        // (5, 2), (3, 1). Without a match the store is not written.
        if (!found && item == MergeItemData{type, level})
        {
            found = true;
            continue;
        }
        fields.push_back(item.type);
        fields.push_back(item.level);
    }
    if (found)
        eng::KeyValueStore::shared().setString(kPlateKey, StarList::format(fields));
    return found;
}

void MergeConfig::clearPlateAddItems()
{
    eng::KeyValueStore::shared().setString(kPlateKey, "");
}

int MergeConfig::getRubyMarketSecondsLeft()
{
    const int left = (getHourOfDay() % 6) * 3600 + (61 - currentMinute()) * 60 - getSec();
    const int next = get(EMergeConfig::RubyMarketRefresh);
    const int now = getGameTime();
    if (next == 0 || next < now)
    {
        // The refresh time is stored before the draw. refreshRubyMarket() copies the current
        // values and replaces only the offers, so this slot keeps its new time.
        configs().set(int(EMergeConfig::RubyMarketRefresh), now + left);
        refreshRubyMarket();
    }
    return left;
}

// Offer 0 is the free one, offer 4 is fixed apart from its percentage, and the rest are drawn. The
// changes are made in a copy and assigned once, so the list never holds a mix of old and new
// offers.
void MergeConfig::refreshRubyMarket()
{
    std::vector<int> values = configs().values();
    const auto put = [&values](int offer, const RubyMarketOffer& o)
    {
        const int fields[kOfferSlots] = {o.type, o.level, o.stock, o.percent, o.currency, o.price};
        for (int f = 0; f < kOfferSlots; ++f)
            values[size_t(offerSlot(offer, f))] = fields[f];
    };
    const auto draw = [] { return eng::random::next(); };
    put(0, {26, 1, 1, 0, 0, 0});
    const int build = LayerMergeBuild::index();
    // Builds 1, 2 and 3 allow item types up to 10, 12 and 14; any other build index allows up to
    // 8.
    const int chains = build >= 1 && build <= 3 ? 2 * build + 8 : 8;
    for (int k = 1; k < kRubyOffers; ++k)
    {
        RubyMarketOffer o;
        o.type = draw() % chains + 1;
        // Levels run from 3 to 6 because the price tables have four entries, indexed by level - 3.
        // A level 5 item for rubies costs entry 2, which is 65.
        o.level = draw() % 4 + 3;
        o.stock = draw() % 3 + 3;
        o.percent = (draw() % 6) * 10 + 10;
        o.currency = draw() % 2 + 1;
        o.price = (o.currency == 1 ? kCoinPrices : kRubyPrices)[size_t(o.level - 3)];
        put(k, o);
    }
    // This has to follow the loop, which also draws an offer 4 and would otherwise overwrite it.
    // Its percentage runs from 30 to 80.
    put(4, {27, 1, 2, (draw() % 6) * 10 + 30, 2, 127});
    configs().assign(std::move(values));
}

std::array<RubyMarketOffer, MergeConfig::kRubyOffers> MergeConfig::getRubyMarketOffers()
{
    // A drawn market has type 26 in offer 0, so another value there means that no offers were made
    // yet.
    if (get(offerSlot(0, 0)) != 26)
        refreshRubyMarket();
    std::array<RubyMarketOffer, kRubyOffers> offers{};
    for (int k = 0; k < kRubyOffers; ++k)
        offers[size_t(k)] = {get(offerSlot(k, 0)), get(offerSlot(k, 1)), get(offerSlot(k, 2)),
                             get(offerSlot(k, 3)), get(offerSlot(k, 4)), get(offerSlot(k, 5))};
    return offers;
}

bool MergeConfig::markRubyOfferBought(int offer)
{
    if (offer < 0 || offer >= kRubyOffers)
    {
        ENG_LOGW("MergeConfig: ruby offer %d is not one of the market's %d", offer, kRubyOffers);
        return false;
    }
    // A sold-out offer is refused, which keeps the stock from falling below 0.
    if (get(offerSlot(offer, 2)) < 1)
        return false;
    configs().change(offerSlot(offer, 2), -1);
    return true;
}

bool MergeConfig::markRubyOfferBought(int type, int level)
{
    // Two drawn offers may share one item; only one of them was bought.
    for (int k = 0; k < kRubyOffers; ++k)
        if (get(offerSlot(k, 0)) == type && get(offerSlot(k, 1)) == level && get(offerSlot(k, 2)) >= 1)
            return markRubyOfferBought(k);
    return false;
}
