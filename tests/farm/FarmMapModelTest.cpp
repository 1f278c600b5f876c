// The farm map's progress under "farm_layer_config", its harvest timer on the simulated clock,
// its content tables, and stored chapters and steps outside the tables, all without a layer.

#include "src/farm/FarmMapLayer.h"

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/farm/FarmData.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using M = FarmMapLayer;

// The model is static state in FarmMapLayer saved as one string of 18 fields. As these tests index
// it, slot 0 holds tickets, 1 the current chapter, 2 the guide step, 3 to 7 the build step of
// chapters 0 to 4, 8 to 12 their completed flags and 13 to 17 their built counts.
class FarmMapModelTest : public testing_support::GameTest
{
protected:
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // Parses the saved text itself, so a check on it proves that a change reached the store and
    // not just the model's memory.
    std::vector<int> stored() { return StarList::parse(store().getString("farm_layer_config"), 0).values; }
    // Writes raw text past the model's own setters, then reloads, so that a test can start from
    // short, damaged or out-of-range lists.
    void storeList(const std::string& text)
    {
        store().setString("farm_layer_config", text);
        M::loadConfigs();
    }
    /// Chapter c current and viewed, with its build step.
    void atChapter(int c, int step)
    {
        std::vector<int> values(18, 0);
        values[1] = c;
        // A chapter outside 0 to 4 has no step slot, so its step is dropped here. Chapter 2 would
        // write slot 5.
        if (c >= 0 && c <= 4)
            values[size_t(3 + c)] = step;
        storeList(StarList::format(values));
        // The viewed chapter is separate from the current one and is not part of the list, so it
        // has to be set by hand. Tests that need the two to differ overwrite it after this call.
        M::m_index = c;
    }
};

TEST_F(FarmMapModelTest, AOneFieldListReadsAsZerosAndAShortOneIsPaddedAndSavedWhole)
{
    // One field does not count as a list: the 5 is not read as five tickets.
    storeList("5");
    EXPECT_EQ(M::getTicketCount(), 0);
    EXPECT_EQ(M::getCurrentChapter(), 0);

    // Ten fields fill slots 0 to 9, so the current chapter is 2, the guide step 3 and chapter 0's
    // build step 4.
    storeList("1*2*3*4*5*6*7*8*9*10");
    EXPECT_EQ(M::getCurrentChapter(), 2);
    EXPECT_EQ(M::getGuideStep(), 3);
    EXPECT_EQ(M::getStep(0), 4);
    // Any saving call would do here. It turns the 1 ticket into 2 and must write all 18 fields,
    // keeping slot 9 and filling slots 10 to 17 with zeros.
    M::addTickets(1);
    const std::vector<int> saved = stored();
    ASSERT_EQ(saved.size(), 18u);
    EXPECT_EQ(saved[0], 2);
    EXPECT_EQ(saved[9], 10);
    EXPECT_EQ(saved[17], 0);

    M::reset();
    // A reset writes the full list too, with 2 in slot 0 and every chapter, step, flag and count
    // back at zero.
    EXPECT_EQ(stored(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FarmMapModelTest, TheGuideStepIsSlotTwoAndTheTutorialsFarmStepsUseIt)
{
    M::setGuideStep(3);
    EXPECT_EQ(stored()[2], 3);
    EXPECT_FALSE(store().has("farm_map_config"));

    eng::ui::Button* target = eng::ui::Button::create();
    target->setContentSize({100, 60});
    target->setPosition({300, 300});
    scene()->addChild(target);
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 1);
    stepFrames(1);
    // Each guide call answers to its own step. At step 3 this one returns 0 and must leave the
    // step alone, or the next call would find the wrong step and refuse as well.
    EXPECT_EQ(overlay->tryShowFarmGuide2(target), 0); // not its step
    EXPECT_EQ(overlay->tryShowFarmGuide3(target), 1);
    // Showing the step moves the progress on from 3 to 4 and saves it at once, through the same
    // slot the map reads.
    EXPECT_EQ(stored()[2], 4);
    EXPECT_EQ(M::getGuideStep(), 4);
}

TEST_F(FarmMapModelTest, StepsCountsAndTicketsNeverDropBelowZero)
{
    atChapter(0, 2);
    // 2 - 5 would be -3. The stored slot is checked, so the clamp has to happen before the save
    // and not just when reading.
    M::addStep(-5);
    EXPECT_EQ(stored()[3], 0);
    M::addBuiltCount(3);
    M::addBuiltCount(-4);
    EXPECT_EQ(M::getBuiltCount(), 0);
    M::addTickets(-1);
    EXPECT_EQ(M::getTicketCount(), 0);

    // The current chapter is held within 0 to 5. The upper end is one past the last chapter that
    // has tables, which is why lookups by chapter need a clamp of their own.
    M::changeCurrentChapter(9);
    EXPECT_EQ(M::getCurrentChapter(), 5);
    M::changeCurrentChapter(-9);
    EXPECT_EQ(M::getCurrentChapter(), 0);
    // The current chapter is 0 here, so the flag landing in slot 8 + 1 = 9 shows that completion
    // belongs to the viewed chapter.
    M::m_index = 1;
    M::setChapterCompleted(true);
    EXPECT_EQ(stored()[9], 1);
    EXPECT_TRUE(M::isChapterCompleted());
}

TEST_F(FarmMapModelTest, StarCostsFollowTheChapterTables)
{
    atChapter(0, 3);
    // The build step is the index of the next item to pay for: step 3 costs what the fourth item
    // costs, the 3 that ends the sum 1 + 2 + 2 + 3 further down.
    EXPECT_EQ(M::getBuildStarCost(), 3);
    const int sums[] = {84, 143, 210, 264, 300};
    int all = 0;
    for (int c = 0; c < 5; ++c)
    {
        atChapter(c, 0);
        // The same total is reached in two ways, by an explicit chapter and item count and by the
        // chapter set in the model, so the two cannot drift apart.
        EXPECT_EQ(M::getStarCostSum(c, M::chapterItemSpineCount[c]), sums[c]) << c;
        EXPECT_EQ(M::getChapterStarCost(), sums[c]) << c;
        all += M::getChapterStarCost();
    }
    EXPECT_EQ(all, 1001);
    // The count is exclusive: 0 items cost nothing and 4 items add up indexes 0 to 3.
    EXPECT_EQ(M::getStarCostSum(0, 0), 0);
    EXPECT_EQ(M::getStarCostSum(0, 4), 1 + 2 + 2 + 3);
    // A finished chapter has nothing left to pay for.
    atChapter(0, 24);
    EXPECT_EQ(M::getBuildStarCost(), 0);
}

TEST_F(FarmMapModelTest, TheContentTablesHoldForEveryChapter)
{
    for (int c = 0; c < M::kChapterCount; ++c)
    {
        SCOPED_TRACE(c);
        const int count = M::chapterItemSpineCount[c];
        const int half = count / 2;
        // Each row has the same number of slots, whatever the chapter's item count. Names, costs
        // and tools must be filled exactly below the count, while pictures must be filled in every
        // slot.
        for (int i = 0; i < M::kChapterSlots; ++i)
        {
            const bool item = i < count;
            EXPECT_EQ(!M::chapterItemSpineName[c][i].empty(), item) << i;
            EXPECT_EQ(M::buildCostStar[c][i] > 0, item) << i;
            EXPECT_EQ(M::btnBuildTool[c][i] >= 3 && M::btnBuildTool[c][i] <= 7, item) << i;
            EXPECT_FALSE(M::itemPictures[c][i].empty()) << i;
        }
        // Crop and factory indexes lie flat, two per chapter, at 2 * c and 2 * c + 1. The crop
        // pair must rise and stay below the item count.
        EXPECT_LT(M::isCropIndex[2 * c], M::isCropIndex[2 * c + 1]);
        EXPECT_LT(M::isCropIndex[2 * c + 1], count);
        EXPECT_LT(M::isFactories[2 * c], count);
        // The second factory entry may be 32 instead of an item index, so code that reads it must
        // not assume it is below the count.
        EXPECT_TRUE(M::isFactories[2 * c + 1] < count || M::isFactories[2 * c + 1] == 32);

        atChapter(c, 0);
        M::loadChapterRewards();
        ASSERT_EQ(M::m_rewardData.size(), 8u);
        // Reward thresholds must rise strictly from above 0, include the halfway item and end on
        // the last one. With 24 items, 12 has to occur and 24 has to be last.
        int last = 0;
        bool atHalf = false;
        for (const std::vector<int>& entry : M::m_rewardData)
        {
            ASSERT_GE(entry.size(), 2u);
            EXPECT_GT(entry[0], last);
            last = entry[0];
            atHalf = atHalf || entry[0] == half;
            // Read by its own pair count: the first entry of chapter 0 has two pairs.
            EXPECT_EQ(entry.size(), size_t(2 + 2 * entry[1]));
            EXPECT_EQ(entry[2], 11);
        }
        EXPECT_TRUE(atHalf);
        EXPECT_EQ(last, count);
    }
    // Threshold 2, then 2 pairs, then the pairs 11 x 1000 and 13 x 20: 2 + 2 * 2 = 6 fields.
    EXPECT_EQ(M::rewardData_1[0], (std::vector<int>{2, 2, 11, 1000, 13, 20}));
    EXPECT_STREQ(M::buildToolPicture(3), "bright/setter/grat_command.png");
    EXPECT_STREQ(M::buildToolPicture(6), "bright/setter/grat_alone.png");
}

TEST_F(FarmMapModelTest, TheHarvestTimerRunsTwoHoursOnGameTime)
{
    // Unset: ripe.
    EXPECT_EQ(M::getHarvestSecondsLeft(), -1);
    const int now = getGameTime();
    struct Case
    {
        int end;
        int left;
    };
    // Ripe is reported as -1, not 0, and starts at the very second of the end time. More than 7200
    // seconds left cannot come from a two hour timer, so it reads as ripe instead of making the
    // player wait.
    const Case cases[] = {
        // stored end, seconds left
        {now + 7200, 7200}, {now + 7201, -1}, {now + 1, 1}, {now, -1}, {now - 50, -1},
    };
    for (const Case& c : cases)
    {
        store().setInt("farm_run_endtime", c.end);
        // The model keeps the end time in memory. Setting it back to -1 makes the next call read
        // the value just stored.
        M::farmEndTime = -1;
        EXPECT_EQ(M::getHarvestSecondsLeft(), c.left) << c.end - now;
    }

    M::startHarvestTimer();
    EXPECT_EQ(store().getInt("farm_run_endtime"), now + 7200);
    eng::Clock::advance(100);
    EXPECT_EQ(M::getHarvestSecondsLeft(), 7100);
    M::setCropsRipe();
    EXPECT_EQ(M::getHarvestSecondsLeft(), -1);
}

TEST_F(FarmMapModelTest, PicturesSoundsAndFactoriesOfTheChapters)
{
    // The picture depends on the build step as well as the index: index 0 gives one name at step 3
    // and another at step 24.
    atChapter(0, 3);
    EXPECT_EQ(M::getItemPictureName(0), "bright/cursor/roll_implementation.png");
    EXPECT_EQ(M::getItemPictureName(1), "bright/cursor/roll_marshal.png");
    EXPECT_EQ(M::getItemPictureName(26), "bright/cursor/build_1_26.png");
    EXPECT_EQ(M::getItemPictureName(33), "bright/cursor/roll_marshal.png");
    EXPECT_EQ(M::getItemPicture(0).name, "bright/cursor/roll_implementation.png");
    atChapter(0, 24);
    EXPECT_EQ(M::getItemPictureName(0), "bright/cursor/roll_moving.png");
    atChapter(2, 0);
    EXPECT_EQ(M::getItemPictureName(0), "bright/better/roll_dispid.png");

    EXPECT_EQ(M::getStepSoundPath(13), "ear_probably/ear_single_threaded/windmill/build.ogg");
    EXPECT_EQ(M::getStepSoundPath(28), "");

    EXPECT_STREQ(M::getCropPictureName(FarmItemTip::Unknown), "bright/setter/farm_ui_map_question_mark.png");
    EXPECT_STREQ(M::getCropPictureName(FarmItemTip(9)), "bright/setter/grat_spoon.png");
    EXPECT_STREQ(M::getCropPictureName(FarmItemTip(10)), "bright/setter/grat_ms.png");

    struct Case
    {
        int viewed;
        int current;
        int currentStep;
        int factory0, factory1, tip;
        bool crops;
    };
    // The factories follow the viewed chapter: viewed 1 gives types 2 and 3 with either current
    // chapter. Crops follow the current chapter and its step: chapter 2 has them at step 1 but not
    // at 0 or 9.
    const Case cases[] = {
        // viewed, current, current's step, factory of slot 0 and 1, tip, crops of the current chapter
        {0, 0, 5, 0, 1, 0, false}, {1, 1, 0, 2, 3, 2, false},  {0, 2, 1, 0, 1, -1, true},
        {1, 2, 0, 2, 3, 2, false}, {3, 2, 9, 6, 7, -1, false}, {4, 4, 0, 7, 7, 8, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "viewed " << c.viewed << " current " << c.current);
        atChapter(c.current, c.currentStep);
        // This has to come after atChapter, which sets the viewed chapter to the current one.
        M::m_index = c.viewed;
        EXPECT_EQ(M::getFactoryType(0), FarmFactoryType(c.factory0));
        EXPECT_EQ(M::getFactoryType(1), FarmFactoryType(c.factory1));
        EXPECT_EQ(M::getViewedChapterTip(), c.tip);
        EXPECT_EQ(M::currentChapterHasCrops(), c.crops);
    }
}

TEST_F(FarmMapModelTest, TheFactoryTaskIsTheFirstFactoryOfTheFarm)
{
    EXPECT_FALSE(M::checkFactoryTask());
    FarmData::setFactoryBuilt(FarmFactoryType(1));
    // Building another factory does not fulfil the task; it asks for factory 0 in particular.
    EXPECT_FALSE(M::checkFactoryTask());
    FarmData::setFactoryBuilt(FarmFactoryType(0));
    EXPECT_TRUE(M::checkFactoryTask());
}

TEST_F(FarmMapModelTest, ChaptersAndStepsOutsideTheTablesIndexNothingOutOfRange)
{
    struct Case
    {
        int chapter; // stored current chapter, also viewed
        int step;    // stored build step of the clamped chapter
        int cost;    // the next item's stars
        int items;
    };
    // Chapter 5 and 2000000000 read as chapter 4 with its 28 items, and -2 as chapter 0. Step 99
    // is past the 24 items and costs 0, while step -4 reads as step 0 and costs the first item's 1
    // star.
    const Case cases[] = {
        // chapter, step, next cost, items of the chapter
        {5, 3, 15, 28}, {-2, 3, 3, 24}, {0, 99, 0, 24}, {0, -4, 1, 24}, {2000000000, 0, 10, 28},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << " step " << c.step);
        std::vector<int> values(18, 0);
        values[1] = c.chapter;
        // The step and the built count go to the slots of the clamped chapter, where the model is
        // expected to look. The raw chapter would index outside the vector.
        values[size_t(3 + std::clamp(c.chapter, 0, 4))] = c.step;
        values[size_t(13 + std::clamp(c.chapter, 0, 4))] = 7;
        storeList(StarList::format(values));
        M::m_index = c.chapter;

        EXPECT_EQ(M::getBuildStarCost(), c.cost);
        EXPECT_EQ(M::getChapterItemCount(), c.items);
        EXPECT_EQ(M::getBuiltCount(), 7);
        // The raw chapter and step are passed straight in, so the function has to guard its own
        // arguments and cannot rely on clamped model state.
        EXPECT_GE(M::getStarCostSum(c.chapter, c.step), 0);
        EXPECT_FALSE(M::getItemPictureName(0).empty());
        EXPECT_FALSE(M::getStepSoundPath(0).empty());
        const int factory = int(M::getFactoryType(1));
        EXPECT_TRUE(factory >= 0 && factory < FarmData::kFactoryCount) << factory;
        M::loadChapterRewards();
        EXPECT_EQ(M::m_rewardData.size(), 8u);
        (void)M::currentChapterHasCrops();
        EXPECT_LE(M::getViewedChapterTip(), 8);
        // Writes must clamp like reads do: a slot computed from the raw chapter would fall outside
        // the list or make it grow beyond 18 fields.
        M::addBuiltCount(1);
        M::addStep(1);
        EXPECT_EQ(stored().size(), 18u);
    }
    // A chapter outside 0..4 shows the first picture.
    atChapter(5, 0);
    EXPECT_EQ(M::getItemPictureName(0), "bright/cursor/roll_marshal.png");
}

TEST_F(FarmMapModelTest, TheLayerStartsOnTheCurrentChapterWithinItsRange)
{
    atChapter(3, 0);
    // A leftover viewed chapter must not survive: creating the layer moves the view to the current
    // chapter.
    M::m_index = 0;
    eng::Ptr<FarmMapLayer> layer(FarmMapLayer::create());
    EXPECT_EQ(M::m_index, 3);

    // A stored chapter 9 is pulled down to 5, and the view must follow the clamped value rather
    // than the stored one.
    storeList(StarList::format({0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    eng::Ptr<FarmMapLayer> again(FarmMapLayer::create());
    EXPECT_EQ(M::getCurrentChapter(), 5);
    EXPECT_EQ(M::m_index, 5);
}

} // namespace
