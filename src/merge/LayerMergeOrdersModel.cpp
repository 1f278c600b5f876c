// The merge order list: its generation, stored form, refresh window and owned counts.

#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

// The current orders. generateOrders redraws and stores them, loadOrders fills them from the
// stored text, and reset clears them; an empty list is the sign for loadOrders to draw a new one.
std::vector<MergeOrderData> LayerMergeOrders::datas;

namespace
{
constexpr int kFieldsPerOrder = 6;
// Six one-digit values and the five separators between them take 11 characters, so a shorter text
// can't hold a whole order.
constexpr size_t kMinStoredLength = 11;
// Three orders of six fields, the smallest list that generateOrders draws.
constexpr size_t kMinPieces = 18;

// The items and counts run in parallel: the count at an index belongs to the item at the same
// index.
struct RewardRow
{
    int level;
    std::vector<int> items;
    std::vector<int> counts;
};

// The regular orders' rewards by the order's level; level 13 has no row.
const std::vector<RewardRow>& rewardRows()
{
    static const std::vector<RewardRow> rows = {
        {7, {2, 11, 3, 6, 5, 4}, {5, 4000, 2, 2, 2, 2}},
        {8, {2, 11, 3, 6, 5, 4, 1}, {8, 6000, 4, 3, 3, 4, 1}},
        {9, {11, 3, 6, 5, 4, 1}, {12000, 6, 5, 5, 6, 2}},
        {10, {11, 3, 6, 5, 4, 0, 1}, {15000, 8, 7, 7, 9, 2, 3}},
        {11, {11, 3, 6, 5, 4, 0, 1}, {26000, 12, 10, 10, 12, 3, 4}},
        {12, {11, 3, 6, 5, 4, 0, 1}, {40000, 24, 20, 20, 24, 5, 8}},
        {14, {11, 3, 6, 5, 4, 0, 1}, {60000, 30, 25, 25, 25, 7, 10}},
    };
    return rows;
}

// Falls back to the level 7 row. The caller takes the level from the returned row, so an order's
// level and its reward stay in step even then.
const RewardRow& rowOf(int level)
{
    for (const RewardRow& row : rewardRows())
        if (row.level == level)
            return row;
    return rewardRows().front();
}

// The callers take remainders of this value, so their ranges hold for draws that are not negative.
int draw()
{
    return randomInt();
}

/// The special second order's first level by its reward and count.
int specialLevel(int rewardItem, bool two)
{
    const int low = rewardItem == 35 ? 9 : rewardItem == 36 ? 11 : 13;
    return two ? low + 1 : low;
}

// The reward range widens with the order count: 35 for three orders, 35 or 36 for four, 35 to 37
// above that. Remainders 80 to 99 double the reward and raise the first level by one, so a doubled
// 37 asks for level 14.
MergeOrderData specialOrder(int n)
{
    MergeOrderData order;
    order.rewardItem = n == 3 ? 35 : n == 4 ? 35 + draw() % 2 : 35 + draw() % 3;
    const bool two = draw() % 100 > 79;
    order.rewardCount = two ? 2 : 1;
    order.firstLevel = specialLevel(order.rewardItem, two);
    order.firstType = 7 + draw() % 2;
    order.secondType = draw() % 8 + 1;
    order.secondLevel = draw() % 5 + 1;
    return order;
}

// The result always has a row in rewardRows: 12 is left out of the draw for the longest list, and
// 13 becomes 7. That gives 7 two of the seven remaining outcomes.
int regularLevel(int n)
{
    switch (n)
    {
    case 3:
        return 7;
    case 4:
        return 7 + draw() % 3;
    case 5:
        return 7 + draw() % 6;
    default:
    {
        int level = 7 + draw() % 8;
        while (level == 12)
            level = 7 + draw() % 8;
        return level == 13 ? 7 : level;
    }
    }
}

void storeList()
{
    // An empty list is not written, so the stored text stays as it was.
    if (!LayerMergeOrders::datas.empty())
        eng::KeyValueStore::shared().setString(LayerMergeOrders::kListKey,
                                               LayerMergeOrders::format(LayerMergeOrders::datas));
}
} // namespace

// The checks go from the furthest progress to the least and the first match wins, so their order
// matters. Zero means that no orders are drawn yet.
int LayerMergeOrders::getOrderCount()
{
    if (LayerMergeCollection::isUnlocked(7, 14))
        return 7;
    if (LayerMergeCollection::isUnlocked(8, 13))
        return 5;
    if (LayerMergeCollection::isUnlocked(7, 9))
        return 4;
    if (LayerMergeCollection::isUnlocked(1, 7))
        return 3;
    return 0;
}

// The field order must match the one loadOrders reads. An order with reward 35 x 1, first item (7,
// 9) and second item (3, 2) becomes "35*1*7*9*3*2".
std::string LayerMergeOrders::format(const std::vector<MergeOrderData>& orders)
{
    std::string text;
    for (const MergeOrderData& o : orders)
        for (int v : {o.rewardItem, o.rewardCount, o.firstType, o.firstLevel, o.secondType, o.secondLevel})
        {
            if (!text.empty())
                text += '*';
            text += std::to_string(v);
        }
    return text;
}

bool LayerMergeOrders::isValidOrder(const MergeOrderData& o)
{
    // The type is checked before getMaxLevel is called with it, so an out-of-range type never
    // reaches that call.
    const auto valid = [](int type, int level)
    { return type >= 1 && type <= NodeMergeItem::kChainCount && level >= 1 && level <= NodeMergeItem::getMaxLevel(type); };
    return valid(o.firstType, o.firstLevel) && valid(o.secondType, o.secondLevel);
}

void LayerMergeOrders::setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<int>& rewardItems,
                                           const std::vector<int>& rewardCounts)
{
    const int n = LayerMergeBuild::getOrderChainCount();
    if (!rewardItems.empty())
    {
        // One draw picks both the item and its count; an item without a matching count gets 0.
        const size_t k = size_t(draw()) % rewardItems.size();
        order.rewardItem = rewardItems[k];
        order.rewardCount = k < rewardCounts.size() ? rewardCounts[k] : 0;
    }
    const int s = draw();
    order.firstType = 0;
    // Starts at a random chain and goes round once until one is unlocked at this level. With 8
    // chains and a draw of 13 the types tried are 6, 7, 8, 1 and so on. The wider sum keeps a
    // large draw plus j from overflowing.
    for (int j = 0; j < n && order.firstType == 0; ++j)
    {
        const int t = int((static_cast<long long>(s) + j) % n) + 1;
        if (LayerMergeCollection::isUnlocked(t, level))
            order.firstType = t;
    }
    // Runs when no chain is unlocked that far, and takes the first whose maximum level reaches the
    // wanted one.
    for (int j = 0; j < n && order.firstType == 0; ++j)
    {
        const int t = int((static_cast<long long>(s) + j) % n) + 1;
        if (NodeMergeItem::getMaxLevel(t) >= level)
            order.firstType = t;
    }
    order.firstLevel = level;
    order.secondType = draw() % n + 1;
    order.secondLevel = draw() % 5 + 1;
}

void LayerMergeOrders::generateOrders()
{
    // With a count of 0 the existing list is kept and stored again.
    const int n = getOrderCount();
    if (n > 0)
    {
        datas.clear();
        for (int i = 0; i < n; ++i)
        {
            // The second place is the special order; the others are regular.
            if (i == 1)
            {
                datas.push_back(specialOrder(n));
                continue;
            }
            const int level = regularLevel(n);
            const RewardRow& row = rowOf(level);
            MergeOrderData order;
            setOrderDataByLevel(row.level, order, row.items, row.counts);
            datas.push_back(order);
        }
    }
    storeList();
    ItemMergeOrderIcon::refreshOwnedCounts();
}

// Not a plain getter: it starts the refresh window when needed and, once that has run out, draws a
// new list.
int LayerMergeOrders::getRefreshSecondsLeft(bool* regenerated)
{
    if (regenerated != nullptr)
        *regenerated = false;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int now = getGameTime();
    const int end = store.getInt(kEndKey, 0);
    // No end is stored, or it lies more than a full window ahead, as after the clock was set back.
    // The window restarts but the orders stay. The wider subtraction can't overflow.
    if (end == 0 || static_cast<long long>(end) - now > kWindowSeconds)
    {
        store.setInt(kEndKey, now + kWindowSeconds);
        return kWindowSeconds;
    }
    if (end <= now)
    {
        generateOrders();
        store.setInt(kEndKey, now + kWindowSeconds);
        if (regenerated != nullptr)
            *regenerated = true;
        return kWindowSeconds;
    }
    return end - now;
}

void LayerMergeOrders::loadOrders()
{
    // Must come before the read: an expired window replaces the stored list, and the text read
    // next is then the new one.
    getRefreshSecondsLeft();
    const std::string text = eng::KeyValueStore::shared().getString(kListKey);
    if (text.size() >= kMinStoredLength)
    {
        const std::vector<std::string> pieces = splitString(text, "*", false);
        if (pieces.size() >= kMinPieces)
        {
            std::vector<MergeOrderData> loaded;
            // An incomplete group at the end is ignored: 20 pieces give three orders.
            for (size_t i = 0; i + kFieldsPerOrder <= pieces.size(); i += kFieldsPerOrder)
            {
                MergeOrderData o;
                o.rewardItem = parseIntLikeAtoi(pieces[i]);
                o.rewardCount = parseIntLikeAtoi(pieces[i + 1]);
                o.firstType = parseIntLikeAtoi(pieces[i + 2]);
                o.firstLevel = parseIntLikeAtoi(pieces[i + 3]);
                o.secondType = parseIntLikeAtoi(pieces[i + 4]);
                o.secondLevel = parseIntLikeAtoi(pieces[i + 5]);
                loaded.push_back(o);
            }
            datas = loaded;
            // One invalid order discards the whole list, and the empty check below then draws a
            // new one.
            for (const MergeOrderData& o : loaded)
                if (!isValidOrder(o))
                {
                    // An order for an item no chain has can never be handed in: a new list.
                    ENG_LOGW("\"%s\" holds an order for (%d, %d) and (%d, %d); a new list is drawn", kListKey,
                             o.firstType, o.firstLevel, o.secondType, o.secondLevel);
                    datas.clear();
                    break;
                }
        }
    }
    if (datas.empty())
        generateOrders();
    else
        ItemMergeOrderIcon::refreshOwnedCounts();
}

void LayerMergeOrders::reset()
{
    datas.clear();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // The batch writes the list and its window end together. An end of 0 makes the next
    // getRefreshSecondsLeft open a full window.
    eng::KeyValueStore::Batch batch(store);
    store.setString(kListKey, "");
    store.setInt(kEndKey, 0);
    batch.commit();
}
