// The first build mode's tables and progress.

#include "src/core/GameUtils.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeConfig.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string>

// Building i needs counts[i] items, in this order; the rest of its row is (0, 0).
const std::array<std::array<MergeItemData, LayerMergeBuild::kMaxItems>, LayerMergeBuild::kBuildings>
    LayerMergeBuild::buildItems = {{
    {{{1, 5}, {1, 7}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {4, 6}, {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 8}, {5, 9}}},
    {{{6, 5}, {5, 11}, {6, 8}, {6, 10}, {2, 5}, {2, 7}, {2, 8}, {3, 7}, {3, 9}, {3, 10}, {5, 9}, {4, 6}, {4, 10}, {1, 6}, {1, 7}}},
    {{{6, 9}, {10, 8}, {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5}, {10, 6}, {10, 9}, {10, 13}, {5, 5}, {5, 7}, {4, 5}, {4, 8}, {1, 6}, {9, 7}, {9, 10}, {9, 9}}},
    {{{6, 7}, {4, 5}, {6, 9}, {12, 10}, {5, 6}, {6, 12}, {2, 8}, {10, 10}, {3, 5}, {2, 6}, {3, 8}, {10, 5}, {10, 6}, {10, 7}, {5, 9}, {12, 8}, {12, 14}, {4, 9}, {1, 7}, {9, 8}, {9, 11}, {11, 7}, {11, 9}}},
    {{{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7}, {3, 5}, {14, 14}, {14, 16}, {6, 6}, {2, 7}, {3, 8}, {10, 8}, {5, 10}, {5, 11}, {12, 7}, {12, 9}, {12, 11}, {13, 8}, {4, 5}, {4, 9}, {4, 10}, {1, 6}, {9, 11}, {9, 9}, {11, 6}, {13, 10}, {13, 13}, {13, 15}}},
}};

int LayerMergeBuild::selectIndex = 0;
// A snapshot of one building's flags. markDelivered writes to the store alone, so
// loadDeliveredFlags has to run again before a new delivery shows here.
std::vector<bool> LayerMergeBuild::finished;

namespace
{
constexpr const char* kIndexKey = "merge_build_index";

std::string flagsKey(int building)
{
    return "merge_build_finished" + std::to_string(building);
}

bool validBuilding(int b)
{
    return b >= 0 && b < LayerMergeBuild::kBuildings;
}
} // namespace

// Clamps on every read, so callers may index the tables without a check. A stored 9 reads as the
// last building and is logged, but the store keeps its 9.
int LayerMergeBuild::index()
{
    const int stored = getUserInt(kIndexKey, 0);
    const int held = std::clamp(stored, 0, kBuildings - 1);
    if (held != stored)
        ENG_LOGW("\"%s\" holds %d, read as %d", kIndexKey, stored, held);
    return held;
}

// Parses a row such as "1*0*1" into true, false, true and pads it with false up to kMaxItems. An
// invalid building gives a row of false only, so the result can be indexed for any table column.
std::vector<bool> LayerMergeBuild::readDeliveredFlags(int building)
{
    std::vector<bool> flags;
    if (validBuilding(building))
        for (const std::string& field : splitString(eng::KeyValueStore::shared().getString(flagsKey(building)), "*", false))
            flags.push_back(parseIntLikeAtoi(field) == 1);
    while (flags.size() < size_t(kMaxItems))
        flags.push_back(false);
    return flags;
}

void LayerMergeBuild::loadDeliveredFlags(int building)
{
    finished = readDeliveredFlags(building);
}

// Reads the whole row, sets one flag and writes the row back, because a building's flags share one
// string. An invalid building or an index outside the row leaves the store untouched.
void LayerMergeBuild::markDelivered(int building, int j)
{
    if (!validBuilding(building) || j < 0)
        return;
    std::vector<bool> flags = readDeliveredFlags(building);
    if (size_t(j) >= flags.size())
        return;
    flags[size_t(j)] = true;
    std::string text;
    for (size_t i = 0; i < flags.size(); ++i)
    {
        if (i > 0)
            text += '*';
        text += flags[i] ? '1' : '0';
    }
    eng::KeyValueStore::shared().setString(flagsKey(building), text);
}

int LayerMergeBuild::getDeliveredCount()
{
    const int b = index();
    const std::vector<bool> flags = readDeliveredFlags(b);
    // Counting stops at the building's own requirement count, so padding and surplus fields have
    // no say.
    return int(std::count(flags.begin(), flags.begin() + counts[size_t(b)], true));
}

int LayerMergeBuild::getRequiredCount()
{
    return counts[size_t(index())];
}

// Gives the column of the first match, which is also the index of its delivered flag: in building
// 0, type 3 level 6 gives 2. No match or an invalid building gives -1.
int LayerMergeBuild::requirementIndex(int building, int type, int level)
{
    if (!validBuilding(building))
        return -1;
    for (int j = 0; j < counts[size_t(building)]; ++j)
        if (buildItems[size_t(building)][size_t(j)] == MergeItemData{type, level})
            return j;
    return -1;
}

bool LayerMergeBuild::isNeededByCurrentBuilding(int type, int level)
{
    // No requirement in the table is below level 5, and type 0 marks its empty places, so these
    // cases end before the store is read. A requirement added below level 5 would need this bound
    // lowered.
    if (level < 5 || type == 0)
        return false;
    const int b = index();
    const std::vector<bool> flags = readDeliveredFlags(b);
    for (int j = 0; j < counts[size_t(b)]; ++j)
        if (buildItems[size_t(b)][size_t(j)] == MergeItemData{type, level} && !flags[size_t(j)])
            return true;
    return false;
}

int LayerMergeBuild::getOrderChainCount()
{
    const int i = index();
    // Indices 1, 2 and 3 give 10, 12 and 14; the others give 8.
    return i >= 1 && i <= 3 ? 2 * i + 8 : 8;
}

int LayerMergeBuild::getUnlockedChainCount()
{
    // Season 1 runs the second build mode, which has its own progress and so its own count.
    if (MergeConfig::season() == 1)
        return LayerMergeBuildV2::getUnlockedChainCount();
    return getOrderChainCount();
}

int LayerMergeBuild::clampSelectIndex()
{
    selectIndex = std::clamp(selectIndex, 0, kBuildings - 1);
    return selectIndex;
}

void LayerMergeBuild::setSelectIndex(int page)
{
    selectIndex = page;
    clampSelectIndex();
}

void LayerMergeBuild::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // The index and all flag rows go in one write, so the store can't end up with a reset index
    // beside old deliveries.
    eng::KeyValueStore::Batch batch(store);
    store.setInt("merge_build_all", 0);
    store.setInt(kIndexKey, 0);
    for (int i = 0; i < kBuildings; ++i)
        store.setString(flagsKey(i), "");
    batch.commit();
}
