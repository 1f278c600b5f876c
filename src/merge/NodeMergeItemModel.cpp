// The merge items' tables and bubble timers: the statics of NodeMergeItem that need no scene.

#include "src/merge/NodeMergeItem.h"

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/LayerMergeBuild.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{

// The position in kChains is the item type, so rows cannot be moved or removed without changing
// what saved and tabled types mean. The icon forms the file name for most types, while name is
// used for chains 23 to 25.
struct Chain
{
    std::string_view name;
    std::string_view icon;
    int maxLevel;
};

// Chains 1..29; index 0 is no item.
constexpr std::array<Chain, 30> kChains = {{
    {"", "", 0},
    {"1_kitchenutensils", "sand", 7},
    {"2_dessertutensils", "chair", 8},
    {"3_tableware", "coconut", 10},
    {"4_decoration", "flower", 10},
    {"5_ingredients", "food", 11},
    {"6_food", "building", 12},
    {"7_building", "vacation", 14},
    {"8_wine", "tasty", 14},
    {"9_cloth", "shell", 11},
    {"10_charity_auction", "apparel", 13},
    {"11_repairtool", "swimring", 9},
    {"12_decorationtools", "seaside", 14},
    {"13_promotion", "treasure", 15},
    {"14_report", "adventure", 16},
    {"15_jewelry", "magicstone", 3},
    {"16_money", "", 0},
    {"17_toolhouse", "schoolsupplies", 6},
    {"18_printer", "textbook", 6},
    {"19_safetybox", "uniform", 8},
    {"20_clock", "computers", 8},
    {"21_funnel", "cleanup", 10},
    {"22_coins", "studysupplies", 10},
    {"23_wild1", "", 10},
    {"24_wild2", "", 11},
    {"25_wild3", "", 10},
    {"26_coins_box", "keys", 15},
    {"27_wild_box", "flower", 12},
    {"28_mix_box", "flowerbeds", 6},
    {"29_cookingbook", "storage", 6},
}};

// type, level, charges, coolDown, speedUpCost, startsCharged, recharges
constexpr MergeBirthData kBirthDatas[] = {
    {17, 1, 18, 14400, 10, true, true},  {18, 1, 16, 14400, 10, true, true},  {19, 1, 13, 21600, 10, true, true},
    {26, 1, 7, 0, 0, true, false},       {26, 2, 11, 0, 0, true, false},      {26, 3, 16, 0, 0, true, false},
    {26, 4, 16, 0, 0, true, false},      {27, 1, 4, 0, 0, true, false},       {27, 2, 7, 0, 0, true, false},
    {27, 3, 9, 0, 0, true, false},       {13, 6, 6, 0, 0, true, false},       {28, 1, 14, 600, 4, false, false},
    {28, 2, 20, 1500, 10, false, false}, {28, 3, 24, 3600, 20, false, false},
};

// Products (type, level, percent) of each generator.
constexpr MergeBirthItem k17_1[] = {{11, 1, 30}, {11, 2, 25}, {11, 3, 20}, {12, 1, 25}};
constexpr MergeBirthItem k18_1[] = {{13, 1, 95}, {29, 1, 5}};
// The percents are walked as a running sum in drawProduct: a roll of 0 to 59 gives {15, 1}, 60 to
// 82 gives {15, 2} and 83 to 99 gives {16, 1}.
constexpr MergeBirthItem k19_1[] = {{15, 1, 60}, {15, 2, 23}, {16, 1, 17}};
constexpr MergeBirthItem k26_1[] = {{22, 1, 33}, {22, 2, 33}, {22, 3, 33}};
constexpr MergeBirthItem k26_2[] = {{22, 1, 25}, {22, 2, 25}, {22, 3, 25}, {22, 4, 25}};
constexpr MergeBirthItem k26_3[] = {{22, 2, 25}, {22, 3, 25}, {22, 4, 25}, {22, 5, 25}};
constexpr MergeBirthItem k26_4[] = {{22, 3, 25}, {22, 4, 25}, {22, 5, 25}, {22, 6, 25}};
constexpr MergeBirthItem k27_1[] = {{23, 1, 80}, {24, 1, 20}};
constexpr MergeBirthItem k27_2[] = {{23, 2, 40}, {23, 3, 40}, {24, 1, 10}, {24, 2, 10}};
constexpr MergeBirthItem k27_3[] = {{23, 2, 35}, {23, 3, 35}, {24, 2, 10}, {24, 3, 10}, {25, 1, 10}};
constexpr MergeBirthItem k13_6[] = {{14, 1, 100}};
constexpr MergeBirthItem k28_1[] = {{22, 1, 21}, {22, 2, 21}, {29, 1, 8}, {11, 1, 42}, {11, 1, 8}};
constexpr MergeBirthItem k28_2[] = {{22, 2, 25}, {22, 3, 10}, {29, 1, 10}, {11, 1, 20},
                                    {11, 2, 20}, {12, 1, 8},  {12, 2, 7}};
constexpr MergeBirthItem k28_3[] = {{22, 3, 20}, {22, 4, 8}, {29, 1, 16}, {11, 2, 20},
                                    {11, 3, 20}, {12, 2, 8}, {12, 3, 8}};

// Holds the same type and level pairs as kBirthDatas. The two tables are searched separately, so a
// new generator needs a row in both.
const MergeBirthItems kBirthItems[] = {
    {17, 1, k17_1}, {18, 1, k18_1}, {19, 1, k19_1}, {26, 1, k26_1}, {26, 2, k26_2}, {26, 3, k26_3}, {26, 4, k26_4},
    {27, 1, k27_1}, {27, 2, k27_2}, {27, 3, k27_3}, {13, 6, k13_6}, {28, 1, k28_1}, {28, 2, k28_2}, {28, 3, k28_3},
};

// Type 13 at level 6 takes one item of type 29 at level 3. The count of 1 marks the zero entry
// behind it as unused.
constexpr MergePutInData kPutIns[] = {{13, 6, 1, {{{29, 3, 1}, {0, 0, 0}}}}};

// Searched from the front for an exact pair, so the order carries no meaning. The lowest level
// listed is 5, which is also the first level with a price in kBuyPrices.
constexpr MergeItemData kBubbleResults[] = {
    {1, 5},  {2, 5},   {2, 8},  {3, 6},  {3, 9},   {4, 6},   {4, 9},  {5, 7},   {5, 9},
    {6, 5},  {6, 8},   {6, 10}, {9, 6},  {9, 8},   {10, 6},  {10, 9}, {10, 11}, {11, 7},
    {12, 7}, {12, 10}, {13, 5}, {13, 8}, {13, 11}, {13, 14}, {14, 6}, {14, 9},  {14, 12},
};

// The index is the level, whatever the chain: level 5 costs 4000 and level 14 costs 1500000.
constexpr std::array<int, 17> kBuyPrices = {0,     0,      0,      0,      0,      4000,    7500,    14500,  28000,
                                            55000, 100000, 190000, 375000, 800000, 1500000, 3200000, 6400000};
constexpr std::array<int, 17> kSellPrices = {0,    20,   40,   80,    160,   320,   600,   1000, 2000,
                                             3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000};
constexpr std::array<int, 7> kCoinsRewards = {10, 10, 30, 80, 200, 500, 1200};

// The list is created on first use, so it does not depend on the start-up order of other globals.
// All bubble functions share this one list.
std::vector<MergeBubbleTimer>& timers()
{
    static std::vector<MergeBubbleTimer> list;
    return list;
}

// Returns the first match, or null. The result points into the static table passed in, so it stays
// valid and must not be deleted.
template <class T> const T* findRecord(std::span<const T> table, int type, int level)
{
    for (const T& record : table)
        if (record.type == type && record.level == level)
            return &record;
    return nullptr;
}

// A level outside the table gives 0 instead of reading past its end; with 17 entries, level 17 is
// already outside.
template <size_t N> int byLevel(const std::array<int, N>& table, int level)
{
    return level >= 0 && level < int(N) ? table[size_t(level)] : 0;
}

} // namespace

// Type 5 at level 3 gives "runtime/rollerskating/5_food3.png". Chains 23 to 25 live in another
// folder and use the name, so type 23 at level 4 ends in "23_wild14.png". A level above the
// chain's maximum is not caught here.
std::string NodeMergeItem::getIconPath(int type, int level)
{
    if (type < 1 || type > kChainCount || level < 1)
        return "runtime/rollerskating/null.png";
    const Chain& chain = kChains[size_t(type)];
    if (type >= 23 && type <= 25)
        return "configuration/rollerskating/" + std::string(chain.name) + std::to_string(level) + ".png";
    return "runtime/rollerskating/" + std::to_string(type) + "_" + std::string(chain.icon) + std::to_string(level) +
           ".png";
}

int NodeMergeItem::getMaxLevel(int type)
{
    return type >= 1 && type <= kChainCount ? kChains[size_t(type)].maxLevel : 0;
}

// The lower bound of 1 on the maximum lets chain 16 through at level 1. Its listed maximum is 0,
// yet k19_1 can produce it.
bool NodeMergeItem::isValidItem(int type, int level)
{
    return type >= 1 && type <= kChainCount && level >= 1 && level <= std::max(1, getMaxLevel(type));
}

// Null means that the item is not a generator, so callers have to test the result.
const MergeBirthData* NodeMergeItem::getBirthData(int type, int level)
{
    return findRecord(std::span<const MergeBirthData>(kBirthDatas), type, level);
}

const MergeBirthItems* NodeMergeItem::getBirthItems(int type, int level)
{
    return findRecord(std::span<const MergeBirthItems>(kBirthItems), type, level);
}

const MergePutInData* NodeMergeItem::getPutInData(int type, int level)
{
    return findRecord(std::span<const MergePutInData>(kPutIns), type, level);
}

// Picks the first entry whose running sum exceeds r. For k17_1 the sums are 30, 55, 75 and 100, so
// r = 54 gives {11, 2} and r = 55 gives {11, 3}. An r at or above the total gives an empty item.
MergeItemData NodeMergeItem::drawProduct(const MergeBirthItems& table, int r)
{
    int sum = 0;
    for (const MergeBirthItem& entry : table.items)
    {
        sum += entry.percent;
        if (sum > r)
            return {entry.type, entry.level};
    }
    return {};
}

bool NodeMergeItem::isBubbleResult(int type, int level)
{
    return std::find(std::begin(kBubbleResults), std::end(kBubbleResults), MergeItemData{type, level}) !=
           std::end(kBubbleResults);
}

// Maps runs of GameItem numbers to board items by their distance from the run's start: 36 becomes
// {24, 4}, 40 becomes {26, 3} and 50 becomes {27, 2}. The numbers must keep their order in the
// enum. Items outside the four runs give an empty result.
MergeItemData NodeMergeItem::getMergeData(GameItem item)
{
    const int v = toInt(item);
    if (v >= 35 && v <= 37)
        return {23 + (v - 35), 4};
    if (v >= 38 && v <= 41)
        return {26, v - 37};
    if (v >= 42 && v <= 44)
        return {28, v - 41};
    if (v >= 49 && v <= 51)
        return {27, v - 48};
    return {};
}

int NodeMergeItem::getUnlockedChainCount()
{
    return LayerMergeBuild::getUnlockedChainCount();
}

// True when an unlocked chain reaches a higher level than this one. Chain 1 ends at 7, so it
// qualifies once chain 2, which ends at 8, is unlocked; chain 14 ends at 16, which no chain
// exceeds. The listed types are refused whatever is unlocked.
bool NodeMergeItem::canPromote(int type)
{
    switch (type)
    {
    case 13:
    case 17:
    case 18:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        return false;
    default:
        break;
    }
    const int n = getUnlockedChainCount();
    const int own = getMaxLevel(type);
    for (int c = 1; c <= n; ++c)
        if (getMaxLevel(c) > own)
            return true;
    return false;
}

int NodeMergeItem::getBuyPrice(int level)
{
    return byLevel(kBuyPrices, level);
}

int NodeMergeItem::getSellPrice(int level)
{
    return byLevel(kSellPrices, level);
}

// Levels outside 1 to 6 get 10, so the entry at index 0 of the table is just a filler that keeps
// the index equal to the level.
int NodeMergeItem::getCoinsReward(int level)
{
    return level >= 1 && level <= 6 ? kCoinsRewards[size_t(level)] : 10;
}

// --- bubble timers ------------------------------------------------------------------------------

const std::vector<MergeBubbleTimer>& NodeMergeItem::bubbleTimers()
{
    return timers();
}

// A remainder longer than a full bubble time counts as 0, which covers a clock that was set back.
// A cell without a timer gives 0 as well, so the result cannot tell it from an expired one.
int NodeMergeItem::getBubbleLeft(int col, int row)
{
    const int now = getGameTime();
    for (const MergeBubbleTimer& t : timers())
        if (t.col == col && t.row == row)
        {
            const int left = t.endTime - now;
            return left >= 0 && left <= kBubbleSeconds ? left : 0;
        }
    return 0;
}

// A timer already on the cell is kept, so a second call does not extend the countdown; remove it
// first to start afresh. The change stays in memory until saveBubbles.
void NodeMergeItem::addBubbleTimer(int col, int row, int seconds)
{
    for (const MergeBubbleTimer& t : timers())
        if (t.col == col && t.row == row)
            return;
    timers().push_back({col, row, getGameTime() + seconds});
}

void NodeMergeItem::removeBubbleTimer(int col, int row)
{
    std::erase_if(timers(), [col, row](const MergeBubbleTimer& t) { return t.col == col && t.row == row; });
}

// Writes column, row and end time per timer, the order loadBubbles reads. The end is a game time
// and not the seconds left, so the countdown is not restarted by loading. Expired timers are left
// out of the text but stay in the list.
void NodeMergeItem::saveBubbles()
{
    const int now = getGameTime();
    std::vector<int> fields;
    for (const MergeBubbleTimer& t : timers())
        if (t.endTime > now)
        {
            fields.push_back(t.col);
            fields.push_back(t.row);
            fields.push_back(t.endTime);
        }
    eng::KeyValueStore::shared().setString(kBubbleKey, StarList::format(fields));
}

// Clears the list first, so loading twice does not double the timers. Fields that are not numbers
// are logged and loading goes on.
void NodeMergeItem::loadBubbles()
{
    timers().clear();
    const std::string text = eng::KeyValueStore::shared().getString(kBubbleKey);
    if (text.empty())
        return;
    const StarList::Parsed parsed = StarList::parse(text, 0);
    if (parsed.badFields > 0)
        ENG_LOGW("\"%s\": %d fields are not numbers", kBubbleKey, parsed.badFields);
    const std::vector<int>& f = parsed.values;
    // Takes complete triples only: seven values give two timers and the last value is ignored.
    // Adding to i, instead of subtracting from the unsigned size, keeps the test right for fewer
    // than two values.
    for (size_t i = 0; i + 2 < f.size(); i += 3)
        timers().push_back({f[i], f[i + 1], f[i + 2]});
}

// Also drops timers that end too far ahead, by the same limit as getBubbleLeft. The store is
// written even if nothing was removed.
void NodeMergeItem::removeExpiredBubbles()
{
    const int now = getGameTime();
    std::erase_if(timers(),
                  [now](const MergeBubbleTimer& t) { return t.endTime <= now || t.endTime - now > kBubbleSeconds; });
    saveBubbles();
}

// Empties the memory only; the stored text remains for loadBubbles. Calling saveBubbles after this
// would replace it with an empty list.
void NodeMergeItem::unloadBubbles()
{
    timers().clear();
}
