// The panda home model over the real store: the stored list and its start values, the checks on
// a damaged list, the board geometry and target choice, bonuses, chapters and the event clock.

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/home/LayerPandaHome.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace
{

using P = LayerPandaHome;

// Checks the static model without any screen, by writing raw lists to the store or starting from
// reset() and then reading the values back. The stored text is a list split by asterisks: 12
// values, followed by 36 block marks. The model keeps a loaded copy, so a raw write counts only
// after unloadConfigs(), and the same call shows whether a change was saved. Tests that depend on
// chance seed the generator first, which makes their results repeatable.
class PandaHomeModelTest : public testing_support::GameTest
{
protected:
    // Only the loaded copy is dropped, and each test chooses its own start through store() or
    // reset().
    void SetUp() override
    {
        GameTest::SetUp();
        P::unloadConfigs();
    }
    void TearDown() override
    {
        P::unloadConfigs();
        GameTest::TearDown();
    }
    // The text is written past the model's own setters so that damaged lists can be tried, and the
    // unload makes the next getter parse it.
    static void store(const std::string& text)
    {
        eng::KeyValueStore::shared().setString(P::kKey, text);
        P::unloadConfigs();
    }
    static std::string stored() { return eng::KeyValueStore::shared().getString(P::kKey); }
};

TEST_F(PandaHomeModelTest, AStartOfTheEventWritesTheStartValuesAndKeepsTheTutorialStep)
{
    // The third value, 3, is the tutorial step and the only one of these that survives. Tickets
    // return to 2, the picture to 1, the target to -1 and all 36 blocks to closed.
    store("7*9*3*1*1*1*0*2*15*15*4*2");
    P::reset();
    std::string expected = "2*1*3*0*0*0*0*0*0*0*-1*-1";
    for (int i = 0; i < 36; ++i)
        expected += "*1";
    EXPECT_EQ(stored(), expected);
}

TEST_F(PandaHomeModelTest, AShortListIsPaddedWithZerosAndTicketsNeverGoBelowZero)
{
    store("5*1");
    EXPECT_EQ(P::getTickets(), 5);
    EXPECT_EQ(P::getPictureNumber(), 1);
    for (int i = 2; i < P::kConfigCount; ++i)
        EXPECT_FALSE(P::getFlag(i)) << i;
    P::addTickets(-2);
    EXPECT_EQ(P::getTickets(), 3);
    // 3 tickets less 10 stop at 0 instead of reaching -7.
    P::addTickets(-10);
    EXPECT_EQ(P::getTickets(), 0);
    P::unloadConfigs();
    EXPECT_EQ(P::getTickets(), 0); // saved
}

TEST_F(PandaHomeModelTest, ValuesThatIndexTheTablesAreReadInRange)
{
    struct Case
    {
        const char* text;
        int found, chapter, row, column;
    };
    // stored list; pictures found, chapter, target row and column as read
    const Case cases[] = {
        {"2*1*0*0*0*0*0*-3*99*0*40*1", 0, 0, -1, 1},
        {"2*1*0*0*0*0*0*5*30*0*-2*0", 30, 0, -1, 0},
        {"2*1*0*0*0*0*0*4*30*0*0*0", 30, 4, 0, 0},
        {"2*1*0*0*0*0*0*1*12*0*5*6", 12, 1, 5, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        store(c.text);
        EXPECT_EQ(P::getPicturesFound(), c.found);
        EXPECT_EQ(P::getChapter(), c.chapter);
        EXPECT_EQ(P::getTargetRow(), c.row);
        EXPECT_EQ(P::getTargetColumn(), c.column);
    }
}

TEST_F(PandaHomeModelTest, TheChapterAdvancesAfterThe7th14th22ndAnd30thFindOnly)
{
    P::reset();
    int chapter = 0;
    for (int find = 1; find <= 30; ++find)
    {
        P::nextPicture();
        // The chapters hold 7, 7, 8 and 8 pictures, which ends them at 7, 14, 22 and 30.
        const bool last = find == 7 || find == 14 || find == 22 || find == 30;
        chapter += last ? 1 : 0;
        EXPECT_EQ(P::getChapter(), chapter) << find;
        EXPECT_EQ(P::getPicturesFound(), find);
        EXPECT_EQ(P::getAlbumCount(), find);
        EXPECT_EQ(P::getPictureNumber(), find + 1);
        EXPECT_EQ(P::getTargetRow(), -1);
    }
    EXPECT_EQ(P::getChapter(), 4);
    P::addTickets(5);
    P::setBought(3);
    P::restartCycle();
    EXPECT_EQ(P::getChapter(), 0);
    EXPECT_EQ(P::getPicturesFound(), 0);
    EXPECT_EQ(P::getPictureNumber(), 1);
    // The 2 tickets of the start and the 5 added are kept, as is the shop flag, because a new
    // cycle only starts the pictures over.
    EXPECT_EQ(P::getTickets(), 7);
    EXPECT_TRUE(P::getFlag(3));
}

TEST_F(PandaHomeModelTest, Picture22LiesOnTheBottomRowInColumn0Or1)
{
    bool seen[2] = {false, false};
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        eng::random::seed(seed);
        store("2*22*0*0*0*0*0*2*21*21*-1*-1");
        // Neither start value is a valid answer here, so the checks below prove that placeTarget()
        // wrote both.
        int row = 3, column = 3;
        const eng::Vec2 at = P::placeTarget({64, 64}, row, column);
        ASSERT_EQ(row, 0);
        ASSERT_TRUE(column == 0 || column == 1);
        // Over 40 seeds both columns must turn up, which a fixed choice of one would fail.
        seen[column] = true;
        EXPECT_FLOAT_EQ(at.x, column == 1 ? 300.0f : 233.0f);
        EXPECT_FLOAT_EQ(at.y, 245.0f);
        EXPECT_EQ(P::getTargetColumn(), column); // saved
        // Picture 22's cells start at the target column on the bottom row.
        const P::Mask cells = P::targetCells(21, row, column);
        EXPECT_EQ(cells[size_t(column + 1)], 1);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(PandaHomeModelTest, DuringTutorialStep1TheFirstBoardNeverHidesThePictureUnderTheGuidedBlock)
{
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        eng::random::seed(seed);
        P::unloadConfigs();
        // The target is placed anew in each round, as the reset sets it back to -1.
        P::reset();
        P::setGuideStep(1);
        int row = 0, column = 0;
        P::placeTarget({64, 64}, row, column);
        // Row 0, column 1 is the block the guide points at, so a picture there would turn the
        // guided tap into a find.
        EXPECT_FALSE(row == 0 && column == 1) << seed;
    }
}

TEST_F(PandaHomeModelTest, EveryPictureCoversCellsOfItsBoardWhereverItsTargetLies)
{
    for (int p = 0; p < P::kPictures; ++p)
    {
        const int n = P::boardSize(p);
        int maskCells = 0;
        for (int v : P::targetItems[size_t(p)])
        {
            EXPECT_TRUE(v == 0 || v == 1);
            maskCells += v;
        }
        ASSERT_GT(maskCells, 0) << p;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
            {
                const P::Mask cells = P::targetCells(p, r, c);
                int covered = 0;
                for (int i = 0; i < 36; ++i)
                {
                    covered += cells[size_t(i)] != 0;
                    if (cells[size_t(i)] != 0)
                    {
                        // Cells are numbered in a grid 6 wide, so i / 6 is the row and i % 6 the
                        // column. On a 2 by 2 board only cells 0, 1, 6 and 7 pass.
                        EXPECT_TRUE(i / 6 < n && i % 6 < n) << p << " " << i;
                    }
                }
                // A shape near the edge may lose cells that fall off the board, so fewer than the
                // mask holds is fine. At least one must remain, or the picture could never be
                // found.
                EXPECT_GT(covered, 0) << "picture " << p + 1 << " at " << r << "," << c;
                EXPECT_LE(covered, maskCells);
            }
    }
}

TEST_F(PandaHomeModelTest, BonusesPay14In100OpensAndEveryOpenAtTutorialStep2)
{
    P::reset();
    eng::random::seed(7);
    int paid = 0, doubled = 0;
    for (int i = 0; i < 10000; ++i)
    {
        const int bonus = P::tryBonusCoins();
        ASSERT_TRUE(bonus == 0 || bonus == 1000 || bonus == 2000);
        paid += bonus > 0;
        doubled += bonus == 2000;
    }
    // 14 in 100 of 10000 opens gives 1400, and about a quarter of those, some 350, pay 2000. The
    // margins allow for chance.
    EXPECT_NEAR(paid, 1400, 150);
    EXPECT_NEAR(doubled, paid / 4, 80);
    P::setGuideStep(2);
    for (int i = 0; i < 200; ++i)
        ASSERT_GT(P::tryBonusCoins(), 0);
}

TEST_F(PandaHomeModelTest, TheClockRunsOnlyWithinTheWindowBeforeTheEnd)
{
    EventScheduler::unloadEventConfigs();
    struct Case
    {
        int endFromNow;
        int left;
    };
    // The end itself counts as over, so 0 seconds reads as -1. 604800 seconds is 7 days, the
    // longest time that still runs, and one second more reads as -1 again.
    const Case cases[] = {{-5, -1}, {0, -1}, {1, 1}, {604800, 604800}, {604801, -1}};
    for (const Case& c : cases)
    {
        EventScheduler::setEventEndTime(EActivitiesType::PandaHome, getGameTime() + c.endFromNow);
        EXPECT_EQ(P::getSecondsLeft(), c.left) << c.endFromNow;
        // The end time is kept even when the clock reads -1, so it can't be used alone to tell
        // whether the event runs.
        EXPECT_EQ(P::endTime, getGameTime() + c.endFromNow);
    }
    // This fixture's TearDown unloads only the model, so the changed schedule has to be dropped
    // here.
    EventScheduler::unloadEventConfigs();
}

TEST_F(PandaHomeModelTest, ShopFlagsAndTheFindRecordAreStored)
{
    P::reset();
    P::setBought(3);
    P::setBought(4);
    P::setBought(99); // outside the list: ignored
    P::setFind({P::FindStage::Found, 2300, true});
    // Both the list and the find record, which has a key of its own, are read from the store after
    // this.
    P::unloadConfigs();
    EXPECT_TRUE(P::getFlag(3) && P::getFlag(4));
    const P::FindRecord find = P::getFind();
    EXPECT_EQ(find.stage, P::FindStage::Found);
    EXPECT_EQ(find.base, 2300);
    EXPECT_TRUE(find.doubled);
    P::clearShopFlags();
    EXPECT_FALSE(P::getFlag(3) || P::getFlag(4) || P::getFlag(5));
    // Stage 9 doesn't exist, and such a record reads as no find at all.
    eng::KeyValueStore::shared().setString(P::kFindKey, "9*1*1");
    P::unloadConfigs();
    EXPECT_EQ(P::getFind().stage, P::FindStage::None);
}

} // namespace
