// The second build mode's tables, finished flags and task list.

#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/MergeConfig.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

// clang-format off
const std::array<std::vector<std::string>, LayerMergeBuildV2::kBuildings> LayerMergeBuildV2::vvBuildPicNames = {{
    {"4_3", "3_4", "1_4", "6_2", "4_4", "2_6", "3_8", "1_6", "4_8", "5_9", "6_10", "3_4a11_4_1_12_2_1",
     "6_2a14_3_1_12_5_1", "1_6a13_4_1_12_4_1", "4_8a13_3_1_12_3_1", "1_4a11_3_1_12_1_1"},
    {"1_5", "2_3", "3_5", "4_3", "5_2", "5_8", "6_3", "6_7", "7_4", "7_6", "7_10", "8_3", "8_6", "8_9", "11_10",
     "3_5a14_2_1_12_3_1", "5_8a14_3_1_12_3_1", "6_3a14_3_2_12_4_2", "7_4a14_4_1_12_5_2", "7_6a14_5_1_12_6_1",
     "7_10a14_6_1_12_5_1", "8_9a14_6_2_12_6_1"},
    {"6_2", "4_4", "3_5", "4_2", "15_5", "7_3", "8_2", "2_6", "1_6", "5_6", "9_7", "7_9", "11_7", "9_10", "8_9",
     "15_11", "15_8", "11_12", "1_6a16_3_1_14_3_1", "15_8a12_6_1_14_6_2", "4_4a12_5_1_14_5_2",
     "7_9a12_5_2_14_4_1", "3_5a16_4_1_14_4_1", "15_11a16_6_2_14_5_2", "6_2a16_4_2_14_6_2"},
    {"8_5", "9_8", "9_6", "6_3", "1_6", "5_2", "7_2", "8_3", "4_7", "3_5", "7_6", "9_9", "6_8", "8_10", "7_8",
     "7_10", "15_12", "11_11", "4_5", "7_10a14_6_1_16_6_2", "7_8a12_4_1_16_6_1", "9_8a12_5_2_16_6_2",
     "7_2a14_6_1_16_4_2", "7_6a14_5_2_16_5_2", "5_10", "8_10a14_5_1_16_4_2", "6_8a12_4_2_16_5_2",
     "4_7a14_5_1_16_5_2", "4_5a14_5_1_16_6_1", "2_6", "15_12a14_2_2_16_6_2"},
    {"8_10", "5_10", "7_6", "6_9", "4_4", "9_9", "4_8", "8_9", "10_11", "7_9", "10_9", "10_12", "10_13", "10_10",
     "10_14", "10_15", "15_12", "15_10", "15_7", "29_7"},
}};
// clang-format on

std::vector<std::vector<bool>> LayerMergeBuildV2::finished;
std::vector<std::vector<MergeBuildItem>> LayerMergeBuildV2::vvBuildItems;
std::vector<std::vector<MergeBuildUpgrageItem>> LayerMergeBuildV2::vvBuildUpgrageItems;
LayerMergeBuildV2* LayerMergeBuildV2::partsOwner = nullptr;

// The letter 'a' alone decides the kind, so it is looked for before anything is split.
// "3_4a11_4_1_12_2_1" gives base type 3 level 4, then type1 11, level1 4, count1 1 and type2 12,
// level2 2, count2 1. "4_3" gives a plain part of type 4 level 3.
MergeBuildPart LayerMergeBuildV2::parsePart(std::string_view name)
{
    MergeBuildPart part;
    if (name.find('a') != std::string_view::npos)
    {
        const std::vector<std::string> pieces = splitString(name, "a", false);
        if (pieces.size() < 2)
            return part;
        const std::vector<std::string> base = splitString(pieces[0], "_", false);
        const std::vector<std::string> needs = splitString(pieces[1], "_", false);
        // Base and requirements are checked separately, so an upgrade with a short requirement
        // list still comes back as Upgrade with hasNeeds false. Callers have to test both before
        // using the requirement fields.
        if (base.size() >= 2)
        {
            part.kind = MergeBuildPart::Kind::Upgrade;
            part.type = parseIntLikeAtoi(base[0]);
            part.level = parseIntLikeAtoi(base[1]);
        }
        if (needs.size() >= 6)
        {
            part.hasNeeds = true;
            part.type1 = parseIntLikeAtoi(needs[0]);
            part.level1 = parseIntLikeAtoi(needs[1]);
            part.count1 = parseIntLikeAtoi(needs[2]);
            part.type2 = parseIntLikeAtoi(needs[3]);
            part.level2 = parseIntLikeAtoi(needs[4]);
            part.count2 = parseIntLikeAtoi(needs[5]);
        }
        return part;
    }
    const std::vector<std::string> fields = splitString(name, "_", false);
    if (fields.size() >= 2)
    {
        part.kind = MergeBuildPart::Kind::Plain;
        part.type = parseIntLikeAtoi(fields[0]);
        part.level = parseIntLikeAtoi(fields[1]);
    }
    return part;
}

namespace
{
bool validBuilding(int b)
{
    return b >= 0 && b < LayerMergeBuildV2::kBuildings;
}

// Tolerates every index: an unknown building, flags not loaded yet or a list that is too short all
// read as "not finished".
bool flagAt(int b, int i)
{
    const auto& flags = LayerMergeBuildV2::finished;
    return validBuilding(b) && size_t(b) < flags.size() && i >= 0 && size_t(i) < flags[size_t(b)].size() &&
           flags[size_t(b)][size_t(i)];
}
} // namespace

// The raw stored value, which may lie outside 0..4. Code that indexes a table with it must check
// the range first or use currentBuilding().
int LayerMergeBuildV2::index()
{
    return MergeConfig::get(EMergeConfig::BuildV2Current);
}

// Only the returned value is clamped and the slot keeps what it holds; settleStoredSlots() is the
// one that writes the correction back.
int LayerMergeBuildV2::currentBuilding()
{
    const int stored = index();
    const int held = std::clamp(stored, 0, kBuildings - 1);
    if (held != stored)
        ENG_LOGW("merge slot 63 holds building %d, read as %d", stored, held);
    return held;
}

// Replaces whatever is in memory with the stored text, so flags changed but not yet saved are
// lost. Buildings are separated by '#' and flags by '*': "1*0*1#0*1" sets flags 0 and 2 of
// building 0 and flag 1 of building 1.
void LayerMergeBuildV2::loadFinishedFlags()
{
    finished.clear();
    const std::vector<std::string> pieces =
        splitString(eng::KeyValueStore::shared().getString(kFinishedKey), "#", false);
    for (int b = 0; b < kBuildings; ++b)
    {
        std::vector<bool> flags;
        if (size_t(b) < pieces.size())
            for (const std::string& field : splitString(pieces[size_t(b)], "*", false))
                flags.push_back(parseIntLikeAtoi(field) == 1);
        // Missing entries are filled with false, which also covers a save with fewer parts than
        // the table. A longer stored list keeps its extra flags.
        if (flags.size() < vvBuildPicNames[size_t(b)].size())
            flags.resize(vvBuildPicNames[size_t(b)].size(), false);
        finished.push_back(std::move(flags));
    }
}

// Writes just the buildings present in memory, so the flags must be loaded before saving or the
// stored progress of the others is overwritten.
void LayerMergeBuildV2::saveFinishedFlags()
{
    std::string text;
    for (size_t b = 0; b < finished.size(); ++b)
    {
        if (b > 0)
            text += '#';
        for (size_t i = 0; i < finished[b].size(); ++i)
        {
            if (i > 0)
                text += '*';
            text += finished[b][i] ? '1' : '0';
        }
    }
    eng::KeyValueStore::shared().setString(kFinishedKey, text);
}

void LayerMergeBuildV2::markFinished(int building, int flag)
{
    if (!validBuilding(building) || flag < 0)
    {
        ENG_LOGW("second build mode: no flag %d of building %d", flag, building);
        return;
    }
    // Without this load the index below would run past the end, and the save would drop the other
    // buildings' progress.
    if (finished.size() < size_t(kBuildings))
        loadFinishedFlags();
    std::vector<bool>& flags = finished[size_t(building)];
    if (size_t(flag) >= flags.size())
        flags.resize(size_t(flag) + 1, false);
    flags[size_t(flag)] = true;
    saveFinishedFlags();
}

int LayerMergeBuildV2::getBuiltCount()
{
    const int b = index();
    if (!validBuilding(b))
        return 0;
    if (finished.empty())
        loadFinishedFlags();
    if (size_t(b) >= finished.size())
        return 0;
    // The list holds upgrade flags after the plain ones, so the count stops at counts[b]. For
    // building 0 the first 11 of its 16 flags are looked at, and a finished upgrade never makes
    // the building look more complete.
    const std::vector<bool>& flags = finished[size_t(b)];
    const size_t n = std::min(size_t(counts[size_t(b)]), flags.size());
    return int(std::count(flags.begin(), flags.begin() + std::ptrdiff_t(n), true));
}

int LayerMergeBuildV2::getRequiredCount()
{
    const int b = index();
    return validBuilding(b) ? counts[size_t(b)] : 20;
}

int LayerMergeBuildV2::getUnlockedChainCount()
{
    switch (index())
    {
    case 1:
        return 10;
    case 2:
        return 12;
    default:
        return 15;
    }
}

// Timer slots give each building ten places, so the table may hold at most ten upgrades per
// building. Building 3 uses all ten, slots 96 to 105; an eleventh would share the first slot of
// building 4.
int LayerMergeBuildV2::upgradeCount(int building)
{
    if (!validBuilding(building))
        return 0;
    const auto& names = vvBuildPicNames[size_t(building)];
    return int(std::count_if(names.begin(), names.end(),
                             [](const std::string& s) { return s.find('a') != std::string::npos; }));
}

std::vector<MergeBuildTask> LayerMergeBuildV2::readTaskItemData()
{
    std::vector<MergeBuildTask> plainTasks;
    std::vector<MergeBuildTask> upgradeTasks;
    // Reads the flags afresh from storage, so a change has to be saved before the task list is
    // built.
    loadFinishedFlags();
    const int current = index();
    for (int b = 0; b <= current && b < kBuildings; ++b)
    {
        std::vector<MergeBuildPart> plain;
        std::vector<MergeBuildPart> upgrades;
        // Table strings of both kinds may be mixed, as in building 3, where "5_10" follows several
        // upgrades. A flag number is therefore the position among parts of the same kind, not the
        // position in the table.
        for (const std::string& name : vvBuildPicNames[size_t(b)])
        {
            const MergeBuildPart part = parsePart(name);
            if (part.kind == MergeBuildPart::Kind::Plain)
                plain.push_back(part);
            else if (part.kind == MergeBuildPart::Kind::Upgrade && part.hasNeeds)
                upgrades.push_back(part);
        }
        if (b == current)
        {
            int open = 0;
            for (size_t j = 0; j < plain.size() && open < 4; ++j)
                if (!flagAt(b, int(j)))
                {
                    plainTasks.push_back({{plain[j].type, plain[j].level, 1, b}});
                    ++open;
                }
        }
        // Upgrade flags start right after the plain ones, which holds only while counts[b] equals
        // the number of plain strings in the table. In building 1 the first upgrade,
        // "3_5a14_2_1_12_3_1", has flag 15.
        const int k = counts[size_t(b)];
        for (size_t u = 0; u < upgrades.size(); ++u)
        {
            if (flagAt(b, k + int(u)))
                continue;
            const MergeBuildPart& up = upgrades[u];
            // The base is found by type and level, and its own flag must be set. There is no
            // break, so a plain part listed twice in one building would produce the same upgrade
            // task twice. With "3_5" built in building 1 the records are {3,5,1,1}, {14,2,1,1} and
            // {12,3,1,1}.
            for (size_t j = 0; j < plain.size(); ++j)
                if (flagAt(b, int(j)) && plain[j].type == up.type && plain[j].level == up.level)
                    upgradeTasks.push_back({{up.type, up.level, 1, b},
                                            {up.type1, up.level1, up.count1, b},
                                            {up.type2, up.level2, up.count2, b}});
        }
    }
    plainTasks.insert(plainTasks.end(), upgradeTasks.begin(), upgradeTasks.end());
    return plainTasks;
}

// Slot 63 is settled first because the limit for slot 64 depends on it. A stored building 9
// becomes 4, and then 0 to 5 are accepted as collected; 7 collected at building 2 becomes 2.
void LayerMergeBuildV2::settleStoredSlots()
{
    const int stored = index();
    const int current = std::clamp(stored, 0, kBuildings - 1);
    if (current != stored)
    {
        ENG_LOGW("merge slot 63 holds building %d; building %d is the current one", stored, current);
        MergeConfig::set(EMergeConfig::BuildV2Current, current);
    }
    // At most the current building's own reward is collected ahead of it.
    const int collected = MergeConfig::get(EMergeConfig::BuildV2Collected);
    if (collected < 0 || collected > current + 1)
    {
        ENG_LOGW("merge slot 64 holds %d collected buildings at building %d; read as %d", collected, current, current);
        MergeConfig::set(EMergeConfig::BuildV2Collected, current);
    }
    const int hidden = MergeConfig::get(EMergeConfig::PlaneViewHidden);
    if (hidden != 0 && hidden != 1)
    {
        ENG_LOGW("merge slot 117 holds %d; the planes show (0)", hidden);
        MergeConfig::set(EMergeConfig::PlaneViewHidden, 0);
    }
}

// Collected equal to current + 1 means the claim was written but the step was not. With building 1
// and 2 collected, building 2 opens, and a second call changes nothing because 2 is not above 2.
// The last building has no successor and stays. Settle the stored slots beforehand, since a
// garbage count above the current building would also open the next one.
void LayerMergeBuildV2::settleCollectedBuilding()
{
    const int c = index();
    const int collected = MergeConfig::get(EMergeConfig::BuildV2Collected);
    if (c >= 0 && c < kBuildings - 1 && collected > c)
    {
        ENG_LOGI("second build mode: building %d was collected, building %d opens", c, c + 1);
        MergeConfig::set(EMergeConfig::BuildV2Current, c + 1);
        LayerMergeBuildReward::bShow = false;
    }
}

bool LayerMergeBuildV2::planesHidden()
{
    return MergeConfig::get(EMergeConfig::PlaneViewHidden) == 1;
}

void LayerMergeBuildV2::togglePlanesHidden()
{
    MergeConfig::set(EMergeConfig::PlaneViewHidden, planesHidden() ? 0 : 1);
}

void LayerMergeBuildV2::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setInt("merge_build_index", 0);
    store.setString(kFinishedKey, "");
    batch.commit();
    // The flags in memory must go too, otherwise the next markFinished() would save the old run's
    // progress back.
    finished.clear();
    // A new run: the last run's finished building no longer holds back the reward popup.
    LayerMergeBuildReward::bShow = false;
}
