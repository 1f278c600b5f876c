// The magic pair model over the real store: its config list with the first-run values, the shared
// ticket cost table and play count, tickets over a negative stored value, the popup rule's 900 s
// gap and the reset that keeps the popup time and the guide step.

#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerMagicPairEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/TutorialGuideLayer.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <climits>

namespace
{

using Board = LayerMagicPairBoard;
using Event = LayerMagicPairEvent;
using C = MagicPairConfig;

// Both ends of a test drop the loaded lists, since a list kept in memory would carry one test's
// values into the next.
class MagicPairModelTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        StarList::unloadAll();
    }
    void TearDown() override
    {
        StarList::unloadAll();
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// The event's window with `left` seconds to go.
    static void runEvent(int left)
    {
        EventScheduler::setEventEndTime(EActivitiesType::MagicPair, getGameTime() + left);
    }
    // Writes the raw text past saveConfig, then drops the loaded lists so that the next read has
    // to parse it.
    static void useList(const char* text)
    {
        store().setString(Board::kConfigKey, text);
        StarList::unloadAll();
    }
};

TEST_F(MagicPairModelTest, ShortListsGetTheFirstRunValuesAndFullListsAreKept)
{
    // The fields are, in order, boosters, level, a third number, tickets, popup time and guide
    // step. The short list 7*3*1 loses its 7 and 3 to the first-run 2 and 1 but keeps its third
    // field, while the full list stays even with 0 boosters at level 4.
    struct Case
    {
        const char* stored;
        const char* after; // the stored list after the first read
    };
    const Case cases[] = {
        {"", "2*1*0*30*0*0"},
        {"5", "2*1*0*30*0*0"},
        {"7*3*1", "2*1*1*30*0*0"},
        {"0*4*1*12*99*1", "0*4*1*12*99*1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        useList(c.stored);
        // The read itself writes the filled list back, so the store is compared with no save in
        // between.
        Board::readConfig(C::Level);
        EXPECT_EQ(store().getString(Board::kConfigKey), c.after);
    }
    // A damaged field of a full list reads as 0; the list is rewritten clean at its next save.
    useList("x*4*1*12*99*1");
    EXPECT_EQ(Board::getBoosterCount(), 0);
    EXPECT_EQ(Event::getLevel(), 4);
    EXPECT_EQ(Board::getMovesForLevel(), 8);
    Board::saveConfig(C::Boosters, 3);
    EXPECT_EQ(store().getString(Board::kConfigKey), "3*4*1*12*99*1");
}

// Levels below 1 count as level 1 in both tables. Above 8 the tables part: the moves fall back to
// 5 while the cost stays at 38.
TEST_F(MagicPairModelTest, MovesAndCostsByLevel)
{
    // level, moves, cost
    const int cases[][3] = {{-1, 5, 30}, {0, 5, 30},  {1, 5, 30},  {2, 7, 32},  {3, 8, 34}, {4, 8, 36},
                            {5, 10, 36}, {6, 10, 38}, {7, 12, 38}, {8, 12, 38}, {9, 5, 38}, {40, 5, 38}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        Board::saveConfig(C::Level, c[0]);
        EXPECT_EQ(Board::getMovesForLevel(), c[1]);
        EXPECT_EQ(Event::getTicketCost(), c[2]);
        EXPECT_EQ(miniGameTicketCost(c[0]), c[2]);
    }
}

TEST_F(MagicPairModelTest, PlayProgressCountsLevelByLevelThenRoundTheCycle)
{
    struct Case
    {
        int level, tickets;
        float plays, left, next;
    };
    // Levels 1 to 8 cost 282 together. Level 8 with 400 tickets: 38 pays level 8, 282 a whole
    // cycle, then 30 and 32 pay levels 1 and 2, so 11 plays with 18 left towards 34. Level 9
    // counts from level 1 here, not at a cost of 38: 907 tickets are 24 plays, one more at 30, and
    // 31 left.
    const Case cases[] = {
        {8, 38, 1, 0, 30},
        {8, 400, 11, 18, 34},
        {1, 31, 1, 1, 32},
        {1, 0, 0, 0, 30},
        {1, -50, 0, 0, 30},
        {1, 282, 8, 0, 30},
        {1, 281, 7, 37, 38},
        {3, 33, 0, 33, 34},
        {9, 282 * 3 + 61, 25, 31, 32},
        // Damaged stored levels: below 1 counts from level 1, and no level walks one by one.
        {0, 31, 1, 1, 32},
        {INT_MIN, 62, 2, 0, 34},
        {INT_MIN, INT_MAX, 60921522.0f, 5, 34},
        {INT_MAX, INT_MAX, 60921522.0f, 5, 34},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.tickets);
        const PlayProgress p = miniGamePlayProgress(c.level, c.tickets);
        // INT_MAX is 7615190 cycles and 67 over, which makes 60921522 plays. A float cannot hold
        // that number exactly, so the match is to float precision.
        EXPECT_EQ(p.plays, c.plays);
        EXPECT_EQ(p.leftOver, c.left);
        EXPECT_EQ(p.nextCost, c.next);
    }
    // Through the stored list.
    Board::saveConfig(C::Level, 8);
    Board::saveConfig(C::Tickets, 400);
    const PlayProgress p = Event::getPlayProgress();
    EXPECT_EQ(p.plays, 11);
    EXPECT_EQ(p.leftOver, 18);
    EXPECT_EQ(p.nextCost, 34);
}

TEST_F(MagicPairModelTest, ANegativeTicketCountIsReplacedByTheNextGrant)
{
    useList("2*1*0*-40*0*0");
    // The -40 counts as no tickets, so the grant of 75 gives 75 and not 35. A negative grant takes
    // tickets away: 75 - 5 = 70.
    EXPECT_EQ(Event::getTickets(), 0);
    EXPECT_FALSE(Event::canPlay());
    Event::addTickets(75);
    EXPECT_EQ(Event::getTickets(), 75);
    Event::addTickets(-5);
    EXPECT_EQ(Board::readConfig(C::Tickets), 70);
    EXPECT_TRUE(Event::canPlay());
}

TEST_F(MagicPairModelTest, ThePopupIsOfferedEveryNineHundredSecondsWhileAPlayIsPaid)
{
    Board::saveConfig(C::Tickets, 0);
    runEvent(172800);
    EXPECT_TRUE(Event::shouldShowPopup()); // the first seconds, even without tickets
    Event::markPopupShown();
    // The time goes both under its own key and into the list.
    EXPECT_EQ(store().getInt(Event::kShowTimeKey), getGameTime());
    EXPECT_EQ(Board::readConfig(C::PopupShownAt), getGameTime());
    EXPECT_FALSE(Event::shouldShowPopup());

    eng::Clock::advance(60);
    Board::saveConfig(C::Tickets, 29);
    // 960 s have passed since the popup, so the one missing ticket alone holds it back.
    eng::Clock::advance(900);
    EXPECT_FALSE(Event::shouldShowPopup()); // cannot pay level 1
    Board::saveConfig(C::Tickets, 30);
    EXPECT_TRUE(Event::shouldShowPopup());
    Event::markPopupShown();
    // The gap has to be exceeded: 900 s is too early, 901 s is enough.
    eng::Clock::advance(900);
    EXPECT_FALSE(Event::shouldShowPopup());
    eng::Clock::advance(1);
    EXPECT_TRUE(Event::shouldShowPopup());
    runEvent(-5);
    EXPECT_FALSE(Event::shouldShowPopup());
}

TEST_F(MagicPairModelTest, TheResetKeepsThePopupTimeAndTheGuideStep)
{
    useList("0*6*1*3*12345*1");
    Event::resetProgress();
    EXPECT_EQ(store().getString(Board::kConfigKey), "2*1*0*30*12345*1");
}

TEST_F(MagicPairModelTest, TheBoardGuideShowsOnceOnSlotFive)
{
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 5, "overlay");
    eng::Node* first = eng::Node::create();
    eng::Node* second = eng::Node::create();
    scene()->addChild(first);
    scene()->addChild(second);
    useList("2*1*0*30*0*1");
    EXPECT_EQ(overlay->tryShowMagicPairGuide(first, second), 0); // shown before
    Board::saveConfig(C::GuideStep, 0);
    EXPECT_EQ(overlay->tryShowMagicPairGuide(first, second), 1);
    // Showing the guide stores step 1 at once, before a tap, which is why the last call returns 0.
    EXPECT_EQ(store().getString(Board::kConfigKey), "2*1*0*30*0*1");
    ASSERT_NE(overlay->tapCatcher(), nullptr);
    EXPECT_FLOAT_EQ(overlay->tapCatcher()->scaleX(), 2);
    EXPECT_EQ(overlay->tryShowMagicPairGuide(first, second), 0);
}

} // namespace
