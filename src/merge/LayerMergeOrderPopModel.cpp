// The order popup's list: templates, the random order, the stored form, sorting, the census
// counts, the refresh window and the checked hand-in.

#include "src/merge/LayerMergeOrderPop.h"

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeHeldItems.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

// One list shared by everything that uses the popup's orders, so it outlives any single popup.
// Index i is also the row and the button of order i.
std::vector<MergeOrderPopData> LayerMergeOrderPop::datas;

namespace
{
// What an order pays and the level of each item it asks for; the chains are drawn later by
// makeRandomOrder.
struct OrderTemplate
{
    int reward;
    int count;
    std::vector<int> levels;
};

// The entry {46, 2, {8, 7}} pays two of reward 46 for one level 8 item and one level 7 item of
// another chain. Keep the levels to kMaxItems at most: loadOrders drops a stored order with more.
const std::array<OrderTemplate, 12> kTemplates = {{
    {38, 1, {4}},
    {48, 6, {4}},
    {45, 3, {5}},
    {42, 1, {6}},
    {45, 10, {7, 6}},
    {46, 1, {7, 6}},
    {46, 2, {8, 7}},
    {35, 1, {7, 7}},
    {49, 1, {7, 6, 5}},
    {45, 20, {8, 7, 6}},
    {48, 10, {5}},
    {35, 2, {8, 7, 6}},
}};
} // namespace

bool MergeOrderPopData::isComplete() const
{
    // One held copy of each item is enough, as an order never asks for the same item twice.
    return std::all_of(items.begin(), items.end(), [](const MergeItemCountData& i) { return i.count > 0; });
}

int LayerMergeOrderPop::orderCount()
{
    // The milestones are tested from the largest count down and the first match decides, so the
    // order of the tests matters. No result may exceed kMaxOrders, the number of rows the popup
    // has.
    if (LayerMergeCollection::isUnlocked(7, 14))
        return 12;
    if (LayerMergeCollection::isUnlocked(8, 13))
        return 9;
    if (LayerMergeCollection::isUnlocked(7, 9))
        return 8;
    return 4;
}

int LayerMergeOrderPop::applyWindow()
{
    const int now = getGameTime();
    const int end = MergeConfig::get(EMergeConfig::OrderPopupRefresh);
    // No window yet, or an end further away than a whole window, as after the clock was set back:
    // a full window starts and the list stays. With now 100000 and end 150000 the gap of 50000
    // exceeds 43200, so the end becomes 143200. The subtraction is done in long long to keep it
    // from overflowing.
    if (end == 0 || static_cast<long long>(end) - now > kWindowSeconds)
        MergeConfig::set(EMergeConfig::OrderPopupRefresh, now + kWindowSeconds);
    else if (end <= now)
    {
        // However many windows have passed, one new list is drawn, and the next window runs from
        // now instead of from the old end.
        generateOrders();
        MergeConfig::set(EMergeConfig::OrderPopupRefresh, now + kWindowSeconds);
    }
    return MergeConfig::get(EMergeConfig::OrderPopupRefresh) - now;
}

MergeOrderPopData LayerMergeOrderPop::makeRandomOrder()
{
    const OrderTemplate& t = kTemplates[size_t(randomInt() % int(kTemplates.size()))];
    // At least 1, because the draw below takes a remainder by this number.
    const int chains = std::max(1, NodeMergeItem::getUnlockedChainCount());
    MergeOrderPopData order;
    order.rewardItem = toGameItem(t.reward);
    order.rewardCount = t.count;
    for (int level : t.levels)
    {
        // Chains that reach the level and are not asked for yet; none left (a short unlocked
        // range) and the order asks for fewer items.
        std::vector<int> fit;
        for (int c = 1; c <= chains; ++c)
            if (NodeMergeItem::getMaxLevel(c) >= level &&
                std::none_of(order.items.begin(), order.items.end(),
                             [c](const MergeItemCountData& i) { return i.type == c; }))
                fit.push_back(c);
        if (fit.empty())
            continue;
        int c = 0;
        // Draws again until the chain is one that fits. This ends because fit is not empty and
        // holds only numbers from 1 to chains, the range of the draw. For levels {7, 7} with chain
        // 3 drawn first, the second draw rejects 3.
        do
            c = eng::random::next() % chains + 1;
        while (std::find(fit.begin(), fit.end(), c) == fit.end());
        // The held count starts at 0 and stays so until refreshOwnedCounts runs.
        order.items.push_back({c, level, 0});
    }
    return order;
}

void LayerMergeOrderPop::generateOrders()
{
    datas.clear();
    const int n = orderCount();
    for (int i = 0; i < n; ++i)
        datas.push_back(makeRandomOrder());
    // Saved before counting and sorting, so the store has zero counts and the drawn order. That
    // does no harm, as loadOrders counts and sorts again.
    saveOrders();
    refreshOwnedCounts();
    sortOrders();
}

void LayerMergeOrderPop::saveOrders()
{
    // An empty list is not written, so whatever is stored stays in place.
    if (datas.empty())
        return;
    // Flat layout: the number of orders, then per order the reward, its count, the number of items
    // and three values per item. One order paying 1 of reward 38 for a level 4 item of chain 2
    // becomes 1, 38, 1, 1, 2, 4, 0.
    std::vector<int> fields{int(datas.size())};
    for (const MergeOrderPopData& o : datas)
    {
        fields.push_back(toInt(o.rewardItem));
        fields.push_back(o.rewardCount);
        fields.push_back(int(o.items.size()));
        for (const MergeItemCountData& i : o.items)
            fields.insert(fields.end(), {i.type, i.level, i.count});
    }
    eng::KeyValueStore::shared().setString(kStoreKey, StarList::format(fields));
}

void LayerMergeOrderPop::loadOrders()
{
    // Runs before the read, so that an ended window has already stored its new list and the old
    // one is not loaded again.
    applyWindow();
    const std::string stored = eng::KeyValueStore::shared().getString(kStoreKey);
    if (stored.size() >= 11)
    {
        const std::vector<int> f = StarList::parse(stored, 0).values;
        if (!f.empty())
        {
            datas.clear();
            const int n = f[0];
            size_t at = 1;
            for (int k = 0; k < n; ++k)
            {
                if (at + 3 > f.size())
                    break;
                MergeOrderPopData o;
                o.rewardItem = toGameItem(f[at]);
                o.rewardCount = f[at + 1];
                const int items = f[at + 2];
                at += 3;
                // With a wrong item count the start of the next order is unknown, so reading stops
                // and the orders before it are kept. At position 4, two items need 6 values, hence
                // at least 10 in total.
                if (items < 0 || at + size_t(items) * 3 > f.size())
                {
                    ENG_LOGW("LayerMergeOrderPop: stored order %d claims %d items the list does not hold; the rest is "
                             "dropped",
                             k, items);
                    break;
                }
                // A bad order is still read to its end, which keeps the position right for the
                // orders after it.
                bool valid = items <= kMaxItems;
                for (int j = 0; j < items; ++j, at += 3)
                {
                    const MergeItemCountData item{f[at], f[at + 1], f[at + 2]};
                    // One held item must not answer for two of the order's: the hand-in checks
                    // each item once.
                    const bool repeated = std::any_of(o.items.begin(), o.items.end(),
                                                      [&item](const MergeItemCountData& i)
                                                      { return i.type == item.type && i.level == item.level; });
                    valid = valid && !repeated && NodeMergeItem::isValidItem(item.type, item.level);
                    o.items.push_back(item);
                }
                if (!valid)
                    ENG_LOGW("LayerMergeOrderPop: stored order %d has a bad, repeated or extra item; it is dropped", k);
                else if (int(datas.size()) < kMaxOrders)
                    datas.push_back(std::move(o));
            }
            if (n > kMaxOrders)
                ENG_LOGW("LayerMergeOrderPop: the stored list claims %d orders; the first %d are kept", n, kMaxOrders);
        }
    }
    // Reached with an empty list when nothing usable was stored and memory held no orders either.
    if (datas.empty())
        generateOrders();
    else
    {
        refreshOwnedCounts();
        sortOrders();
    }
}

bool LayerMergeOrderPop::refreshOwnedCounts()
{
    if (datas.empty())
        return false;
    bool any = false;
    for (MergeOrderPopData& o : datas)
    {
        // Nothing is reserved: one held item counts for every order that asks for it, so several
        // orders can look complete until one of them is handed in.
        for (MergeItemCountData& i : o.items)
            i.count = int(std::count_if(LayerMergeBoard::itemDatas.begin(), LayerMergeBoard::itemDatas.end(),
                                        [&i](const MergeItemCountData& d)
                                        { return d.type == i.type && d.level == i.level; }));
        any = any || o.isComplete();
    }
    return any;
}

void LayerMergeOrderPop::sortOrders()
{
    const int n = int(datas.size());
    for (int i = n - 1; i >= 0; --i)
        if (datas[size_t(i)].isComplete())
            for (int j = i + 1; j < n; ++j)
                if (!datas[size_t(j)].isComplete())
                    std::swap(datas[size_t(i)], datas[size_t(j)]);
}

// Compares by value, counts included, and erases the first match; equal orders are
// interchangeable, so it does not matter which one goes.
void LayerMergeOrderPop::removeOrder(const MergeOrderPopData& order)
{
    const auto it = std::find(datas.begin(), datas.end(), order);
    if (it != datas.end())
        datas.erase(it);
}

bool LayerMergeOrderPop::handIn(int i, HeldCoins* held)
{
    if (i < 0 || size_t(i) >= datas.size())
        return false;
    // A copy, since removeOrder and the insert below move the elements of datas.
    const MergeOrderPopData order = datas[size_t(i)];
    // The counts may be stale: every item must be held now, or nothing is taken and nothing paid.
    if (!merge_held::holdsAll(order.items))
    {
        ENG_LOGW("merge order popup %d: an item is no longer held; nothing is handed in", i);
        // Corrects the stale counts, so that the caller's redraw no longer shows the order as
        // complete.
        refreshOwnedCounts();
        return false;
    }
    eng::KeyValueStore::Batch batch;
    // The list is replaced and stored first: taking items saves the board, whose change makes the
    // orders button read the stored list again.
    removeOrder(order);
    // The new order takes index 0, and those that stood before index i move down by one. The list
    // keeps its length.
    datas.insert(datas.begin(), makeRandomOrder());
    saveOrders();
    merge_held::take(order.items);
    const int reward = toInt(order.rewardItem);
    // Chest rewards raise a counter instead of going to the plate: 3 of reward 46 add 3 to the
    // slot after WaitingChests0.
    if (reward >= 45 && reward <= 47)
        MergeConfig::change(int(EMergeConfig::WaitingChests0) + reward - 45, order.rewardCount);
    else if (const MergeItemData merge = NodeMergeItem::getMergeData(order.rewardItem); merge.type >= 1)
        for (int k = 0; k < order.rewardCount; ++k)
            MergeConfig::addItemsToPlate(merge.type, merge.level);
    else
    {
        // Noted before the coins are added, so the counters do not jump ahead of the flight.
        if (held != nullptr && order.rewardItem == GameItem::Coins)
            held->add(order.rewardCount); // the counters show them as the coins land
        GameItemStore::addCount(order.rewardItem, order.rewardCount);
    }
    batch.commit();
    return true;
}
