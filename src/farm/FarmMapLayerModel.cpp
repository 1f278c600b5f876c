// The farm map's progress, its harvest timer and its content tables: everything of the farm map
// that the rest of the game reads and changes without the layer.

#include "src/farm/FarmMapLayer.h"

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmLayerView.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace
{

// Positions in the stored list. Build steps, completed flags and built counts each take a block of
// five slots, one per chapter, so chapter 2 uses slots 5, 10 and 15. Moving a block changes what
// already stored lists mean.
enum Slot
{
    kTickets = 0,
    kCurrentChapter = 1,
    kGuideStep = 2,
    kStepBase = 3,
    kCompletedBase = 8,
    kBuiltBase = 13,
};

constexpr const char* kEndTimeKey = "farm_run_endtime";

// Being a function-local static, the list is built at the first call and not during static
// initialisation.
StarList& configs()
{
    static StarList list("farm_layer_config", FarmMapLayer::kConfigCount);
    return list;
}

/// A chapter as a table index: the stored chapter may be 5 (or damaged); the tables have five.
int tableChapter(int chapter)
{
    return std::clamp(chapter, 0, FarmMapLayer::kChapterCount - 1);
}

int currentChapter()
{
    return tableChapter(FarmMapLayer::getCurrentChapter());
}

// Follows m_index, which can differ from the stored current chapter. Accessors differ in which one
// they use: addStep and the completed flag take this one, the built count takes currentChapter().
int viewedChapter()
{
    return tableChapter(FarmMapLayer::m_index);
}

/// A stored build step as a table column: 0..the chapter's item count.
int tableStep(int chapter, int step)
{
    return std::clamp(step, 0, FarmMapLayer::chapterItemSpineCount[tableChapter(chapter)]);
}

} // namespace

// --- content -------------------------------------------------------------------------------------

const std::vector<std::vector<int>> FarmMapLayer::rewardData_1 = {
    {2, 2, 11, 1000, 13, 20},         {5, 3, 11, 1000, 7, 5, 13, 20},  {7, 3, 11, 1000, 7, 5, 13, 20},
    {12, 3, 11, 2000, 8, 10, 10, 10}, {15, 3, 11, 1000, 7, 5, 13, 20}, {19, 3, 11, 1000, 10, 5, 13, 20},
    {22, 3, 11, 1000, 7, 5, 13, 20},  {24, 3, 11, 2000, 1, 2, 8, 10}};
// Rows in all five lists share one shape: a leading number that rises from row to row, the number
// of pairs, then the pairs. {1, 3, 11, 3000, 7, 20, 13, 20} has leading number 1 and the three
// pairs (11, 3000), (7, 20) and (13, 20). Adding a pair means raising the second number too.
const std::vector<std::vector<int>> FarmMapLayer::rewardData_2 = {
    {1, 3, 11, 3000, 7, 20, 13, 20},  {5, 3, 11, 3000, 10, 20, 13, 20}, {11, 3, 11, 3000, 7, 20, 13, 20},
    {13, 3, 11, 8000, 1, 1, 10, 20},  {17, 3, 11, 3000, 7, 20, 13, 20}, {21, 3, 11, 3000, 10, 20, 13, 20},
    {25, 3, 11, 3000, 7, 20, 13, 20}, {26, 3, 11, 10000, 1, 1, 10, 20}};
const std::vector<std::vector<int>> FarmMapLayer::rewardData_3 = {
    {3, 3, 11, 3000, 7, 20, 13, 20}, {8, 3, 11, 1000, 10, 5, 13, 20}, {12, 3, 11, 1000, 7, 5, 13, 20},
    {14, 3, 11, 2000, 1, 1, 8, 10},  {18, 3, 11, 1000, 7, 5, 13, 20}, {24, 3, 11, 1000, 10, 5, 13, 20},
    {27, 3, 11, 1000, 7, 5, 13, 20}, {28, 3, 11, 2000, 1, 1, 8, 10}};
const std::vector<std::vector<int>> FarmMapLayer::rewardData_4 = {
    {2, 3, 11, 1000, 7, 5, 13, 20},   {9, 3, 11, 1000, 10, 5, 13, 20}, {13, 3, 11, 1000, 7, 5, 13, 20},
    {14, 3, 11, 2000, 8, 10, 10, 10}, {17, 3, 11, 1000, 7, 5, 13, 20}, {21, 3, 11, 1000, 10, 5, 13, 20},
    {27, 3, 11, 1000, 7, 5, 13, 20},  {28, 3, 11, 2000, 1, 1, 8, 10}};
const std::vector<std::vector<int>> FarmMapLayer::rewardData_5 = {
    {4, 3, 11, 1000, 7, 5, 13, 20},  {9, 3, 11, 1000, 10, 5, 13, 20}, {12, 3, 11, 1000, 7, 5, 13, 20},
    {14, 3, 11, 2000, 1, 1, 8, 10},  {18, 3, 11, 1000, 7, 5, 13, 20}, {22, 3, 11, 1000, 10, 5, 13, 20},
    {26, 3, 11, 1000, 7, 5, 13, 20}, {28, 3, 11, 2000, 1, 1, 8, 10}};
std::vector<std::vector<int>> FarmMapLayer::m_rewardData;

const char* FarmMapLayer::buildToolPicture(int kind)
{
    switch (kind)
    {
    case 4:
        return "bright/setter/grat_persistence.png";
    case 5:
        return "bright/setter/grat_waitingroom.png";
    case 6:
        return "bright/setter/grat_alone.png";
    case 7:
        return "bright/setter/grat_hit.png";
    default:
        return "bright/setter/grat_command.png";
    }
}

// --- progress ------------------------------------------------------------------------------------

int FarmMapLayer::m_index = 0;
bool FarmMapLayer::isForbid = false;
// -1 means the end time has not been read yet. getHarvestSecondsLeft then fetches it, and both
// timer setters put -1 back.
int FarmMapLayer::farmEndTime = -1;

void FarmMapLayer::loadConfigs()
{
    configs().load();
}

void FarmMapLayer::saveConfigs()
{
    configs().save();
}

// Sets every slot to zero except the tickets, which start at 2. The harvest end time is kept under
// its own key, outside this list, and is not touched here.
void FarmMapLayer::reset()
{
    std::vector<int> values(size_t(kConfigCount), 0);
    values[kTickets] = 2;
    configs().assign(std::move(values));
}

// Statics outlive any layer, so they are put back to their starting values together with the list.
// With farmEndTime at -1, the next timer query reads the stored time again.
void FarmMapLayer::unload()
{
    configs().unload();
    m_index = 0;
    isForbid = false;
    farmEndTime = -1;
    m_rewardData.clear();
    paidBuildPending = false;
    owedStepReward.clear();
    FarmLayerBuild::isCompleted = false;
    FarmLayerView::bOpenNewMap = false;
}

int FarmMapLayer::getCurrentChapter()
{
    return configs().get(kCurrentChapter);
}

void FarmMapLayer::changeCurrentChapter(int d)
{
    // The sum is made in 64 bits so that a large d cannot overflow before the clamp. The upper
    // bound is kChapterCount itself: from chapter 4, +1 stores 5, and a further +1 stays at 5.
    const int64_t chapter = int64_t(getCurrentChapter()) + d;
    configs().set(kCurrentChapter, int(std::clamp<int64_t>(chapter, 0, kChapterCount)));
}

// Passing -1 selects the viewed chapter; other values are clamped, so 7 reads chapter 4. The
// stored step is returned as it is, and code that indexes a table with it must bound it first.
int FarmMapLayer::getStep(int chapter)
{
    return configs().get(kStepBase + (chapter == -1 ? viewedChapter() : tableChapter(chapter)));
}

int FarmMapLayer::getCurrentChapterStep()
{
    return configs().get(kStepBase + currentChapter());
}

void FarmMapLayer::addStep(int d)
{
    configs().addFloored(kStepBase + viewedChapter(), d);
}

bool FarmMapLayer::isChapterCompleted()
{
    return configs().get(kCompletedBase + viewedChapter()) != 0;
}

void FarmMapLayer::setChapterCompleted(bool completed)
{
    configs().set(kCompletedBase + viewedChapter(), completed ? 1 : 0);
}

int FarmMapLayer::getBuiltCount()
{
    return configs().get(kBuiltBase + currentChapter());
}

void FarmMapLayer::addBuiltCount(int d)
{
    configs().addFloored(kBuiltBase + currentChapter(), d);
}

int FarmMapLayer::getChapterItemCount()
{
    return chapterItemSpineCount[currentChapter()];
}

int FarmMapLayer::getBuildStarCost()
{
    const int chapter = currentChapter();
    // The item count itself is a valid column: the slot past the last item holds 0.
    return buildCostStar[chapter][tableStep(chapter, getStep(-1))];
}

// Adds the costs of the first n items: n = 3 sums columns 0, 1 and 2, and n = 0 gives 0. An n
// above the item count is cut to it, so a caller can pass kChapterSlots to get the whole chapter.
int FarmMapLayer::getStarCostSum(int chapter, int n)
{
    const int c = tableChapter(chapter);
    const int* costs = buildCostStar[c];
    return std::accumulate(costs, costs + tableStep(c, n), 0);
}

int FarmMapLayer::getChapterStarCost()
{
    const int* costs = buildCostStar[currentChapter()];
    return std::accumulate(costs, costs + kChapterSlots, 0);
}

int FarmMapLayer::getGuideStep()
{
    return configs().get(kGuideStep);
}

void FarmMapLayer::setGuideStep(int step)
{
    configs().set(kGuideStep, step);
}

int FarmMapLayer::getTicketCount()
{
    return configs().get(kTickets);
}

void FarmMapLayer::addTickets(int d)
{
    configs().addFloored(kTickets, d);
}

bool FarmMapLayer::checkFactoryTask()
{
    return FarmData::isFactoryBuilt(FarmFactoryType(0));
}

// Chapters 0 to 3 have two types each: chapter 2 gives 4, or 5 for slot 1. Chapter 4 gives 7 for
// either slot, the same type as chapter 3 with slot 1. A slot other than 1 counts as the first.
FarmFactoryType FarmMapLayer::getFactoryType(int slot)
{
    const int chapter = viewedChapter();
    if (chapter == 4)
        return FarmFactoryType(7);
    return FarmFactoryType(2 * chapter + (slot == 1 ? 1 : 0));
}

// --- harvest timer -------------------------------------------------------------------------------

int FarmMapLayer::getHarvestSecondsLeft()
{
    if (farmEndTime == -1)
        farmEndTime = getUserInt(kEndTimeKey, 0);
    const int64_t left = int64_t(farmEndTime) - getGameTime();
    // An end time that was never stored reads as 0 and so lies in the past. More than kGrowSeconds
    // left can appear when the clock has gone back. Both cases return -1, as does a timer that has
    // run out.
    return (left > 0 && left <= kGrowSeconds) ? int(left) : -1;
}

void FarmMapLayer::startHarvestTimer()
{
    setIntDefault(kEndTimeKey, getGameTime() + kGrowSeconds);
    // Drops the cached value; otherwise getHarvestSecondsLeft would go on counting to the previous
    // end time.
    farmEndTime = -1;
}

void FarmMapLayer::setCropsRipe()
{
    // An end time equal to now leaves 0 seconds, which already fails the "left > 0" test, so the
    // timer reports -1 at once.
    setIntDefault(kEndTimeKey, getGameTime());
    farmEndTime = -1;
}

// --- pictures, sounds and rewards ----------------------------------------------------------------

std::string FarmMapLayer::getItemPictureName(int n)
{
    const std::string fallback(itemPictures[0][0]);
    const int chapter = getCurrentChapter();
    // Uses the unclamped chapter on purpose of the range test: a stored 5 gets the fallback
    // picture, not one of chapter 4.
    if (chapter < 0 || chapter >= kChapterCount)
        return fallback;
    int item = n - 1;
    // n counts items from 1, while 0 asks for the item at the current build step. In a finished
    // chapter the step equals the item count, so the minimum keeps it on the last item.
    if (n == 0)
        item = std::min(tableStep(chapter, getCurrentChapterStep()), chapterItemSpineCount[chapter] - 1);
    if (item < 0 || item >= kChapterSlots)
        return fallback;
    return std::string(itemPictures[chapter][item]);
}

eng::SpriteFrame FarmMapLayer::getItemPicture(int n)
{
    const std::string name = getItemPictureName(n);
    eng::FrameAtlas& atlas = eng::FrameAtlas::instance();
    // The sheet to load is the one of the chapter whose folder holds the picture.
    for (int c = 0; c < kChapterCount; ++c)
    {
        const std::string_view sheet = itemPictureSheets[c];
        // Keeping the slash in the prefix stops a folder from matching a longer folder name that
        // begins the same way. The search goes by name because a fallback picture belongs to the
        // first table row, whatever the current chapter is.
        if (name.starts_with(sheet.substr(0, sheet.rfind('/') + 1)))
        {
            if (!atlas.hasSheet(sheet))
                atlas.addSheet(sheet);
            break;
        }
    }
    return atlas.frame(name);
}

// Crop kinds run two per chapter, so chapter 3 has kinds 6 and 7. Unknown gets the question mark,
// and a value outside the table gets the first crop.
const char* FarmMapLayer::getCropPictureName(FarmItemTip tip)
{
    static constexpr const char* kCrops[kCropKinds] = {
        "bright/setter/grat_ms.png",      "bright/setter/grat_serial.png", "bright/setter/grat_signal.png",
        "bright/setter/grat_painter.png", "bright/setter/grat_dtd.png",    "bright/setter/grat_glad.png",
        "bright/setter/grat_shut.png",    "bright/setter/grat_yip.png",    "bright/setter/grat_contract.png",
        "bright/setter/grat_spoon.png"};
    if (tip == FarmItemTip::Unknown)
        return "bright/setter/farm_ui_map_question_mark.png";
    const int kind = int(tip);
    return kCrops[(kind >= 0 && kind < kCropKinds) ? kind : 0];
}

// Here item counts from 0, unlike n in getItemPictureName. An item outside the viewed chapter logs
// a warning and returns an empty path, which callers must expect.
std::string FarmMapLayer::getStepSoundPath(int item)
{
    const int chapter = viewedChapter();
    if (item < 0 || item >= chapterItemSpineCount[chapter])
    {
        ENG_LOGW("FarmMapLayer::getStepSoundPath: chapter %d has no item %d", chapter, item);
        return {};
    }
    std::string path = "ear_probably/";
    path += buildSoundFolders[chapter];
    path += '/';
    path += chapterItemSpineName[chapter][item];
    path += "/build.ogg";
    return path;
}

void FarmMapLayer::loadChapterRewards()
{
    static const std::vector<std::vector<int>>* const kLists[kChapterCount] = {
        &rewardData_1, &rewardData_2, &rewardData_3, &rewardData_4, &rewardData_5};
    // Copies the list, so changes to m_rewardData leave the constant tables alone and are lost at
    // the next load.
    m_rewardData = *kLists[currentChapter()];
}

// Returns the first crop kind of the viewed chapter, or -1 for none. With current chapter 3,
// viewing 2 gives 4, while viewing 0 or 4 gives -1. Chapter 0 gives its kind 0 only while it is
// also the current one.
int FarmMapLayer::getViewedChapterTip()
{
    const int viewed = m_index;
    const int current = getCurrentChapter();
    if (viewed == current || (viewed < current && viewed != 0))
        return 2 * tableChapter(viewed);
    return -1;
}

bool FarmMapLayer::currentChapterHasCrops()
{
    // The comparison is strict: a step equal to the index does not count yet. A stored chapter of
    // 5 reads the step and the index of chapter 4.
    return m_index < getCurrentChapter() && getCurrentChapterStep() > isCropIndex[2 * currentChapter()];
}
