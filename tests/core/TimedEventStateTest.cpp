/*
 * Tests the state of a timed event, whose values are stored as one star-joined string and whose
 * remaining time comes from the scheduler's end time. The configuration names the slot that holds
 * the tickets, the guide step or the popup time; a value without a slot reads 0 and is not
 * written. Parsed values stay in memory, so tests that change the stored text or reopen the store
 * call unload() to force a new read.
 */
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"
#include "tests/core/StoreTestSupport.h"

#include <string>
#include <vector>

using store_test::StoreTest;

namespace
{

// In seconds. It is also the longest remaining time that still counts as running.
constexpr int kWindow = 3600;

class TimedEventStateTest : public StoreTest
{
protected:
    // Declared before state_, which is bound to it and writes the end time back into it; members
    // are initialised in this order.
    int endTime_ = 0;
    // An event of five values: tickets in 0, guide step in 2.
    TimedEventState state_{EActivitiesType::JollySanta,
                           kWindow,
                           endTime_,
                           {.key = "probe_event_config", .count = 5, .ticketsSlot = 0, .guideSlot = 2}};
};

} // namespace

TEST_F(TimedEventStateTest, WritesItsListUnderItsKeyAndReadsItBackAfterTheStoreIsReopened)
{
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store().open(file));
    state_.setGuideStep(4);
    // addTickets returns the new total, and the total stops at zero: 3 - 7 gives 0, so adding 6
    // then gives 6 and not 2.
    EXPECT_EQ(state_.addTickets(3), 3);
    EXPECT_EQ(state_.addTickets(-7), 0);
    EXPECT_EQ(state_.addTickets(6), 6);
    EXPECT_EQ(store().getString("probe_event_config"), "6*0*4*0*0");
    // Slot 3 is named in the restart below and slot 4 is not, so only the 8 survives.
    state_.list().set(3, 8);
    state_.list().set(4, 5);
    // A new run keeps the guide step whatever the fresh list says there, and the slots it names.
    state_.restart({2, 1, 9}, {3});
    // Slots 0 and 1 come from the fresh list. Slot 2 keeps guide step 4 instead of taking the 9,
    // slot 3 keeps its 8, and slot 4 falls back to 0.
    EXPECT_EQ(store().getString("probe_event_config"), "2*1*4*8*0");
    store().close();

    ASSERT_TRUE(store().open(file));
    // Without this the values still in memory would answer, and the file would not be tested.
    state_.list().unload();
    EXPECT_EQ(state_.tickets(), 2);
    EXPECT_EQ(state_.guideStep(), 4);
    EXPECT_EQ(state_.list().values(), (std::vector<int>{2, 1, 4, 8, 0}));
    // Moves the store off the file before the temporary directory goes out of scope.
    store().openInMemory();
}

// Damage is handled value by value: in the second row the tickets read as 0 while guide step 3 is
// kept, and a list that is too short is padded, so 4*1 still gives 4 tickets.
TEST_F(TimedEventStateTest, AGarbageStoredListReadsTheQuietDefaultsAndSaysSo)
{
    struct Case
    {
        const char* stored;
        int tickets;
        int guide;
        const char* logged; // a part of the log line the read writes
    };
    // stored text, tickets read, guide step read, logged
    const Case cases[] = {
        {"x*y*z", 0, 0, "bad field"},
        {"-5*0*3*0*0", 0, 3, "tickets -5 read as 0"},
        {"7", 0, 0, "bad field"},
        {"4*1", 4, 0, "padded"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        store().setString("probe_event_config", c.stored);
        // Drops the values parsed for the row before, so the text just stored is read.
        state_.list().unload();
        EXPECT_EQ(state_.tickets(), c.tickets);
        EXPECT_EQ(state_.guideStep(), c.guide);
        EXPECT_TRUE(logContains(c.logged));
        // Reads alone rewrite nothing: the stored text stays for the next save to mend.
        EXPECT_EQ(store().getString("probe_event_config"), c.stored);
    }
}

TEST_F(TimedEventStateTest, AnEventWithoutASlotReadsZeroAndWritesNothing)
{
    int end = 0;
    TimedEventState bare(EActivitiesType::OpenBox, kWindow, end, {.key = "probe_bare_config", .count = 3});
    EXPECT_EQ(bare.tickets(), 0);
    EXPECT_EQ(bare.addTickets(5), 0);
    bare.setGuideStep(2);
    EXPECT_EQ(bare.guideStep(), 0);
    EXPECT_TRUE(logContains("outside"));
    // Neither the reads nor the refused writes may create the key.
    EXPECT_FALSE(store().has("probe_bare_config"));
}

// The time left is valid from 1 up to and including the window of 3600. An end that is now, past
// or further off than the window gives -1.
TEST_F(TimedEventStateTest, SecondsLeftCountsOnlyInsideTheWindowAndCachesTheEndTime)
{
    struct Case
    {
        int endFromNow; // the scheduler's end time, from now
        int left;
    };
    // end time from now, seconds left
    const Case cases[] = {{1, 1}, {kWindow, kWindow}, {kWindow + 1, -1}, {0, -1}, {-30, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.endFromNow);
        const int end = getGameTime() + c.endFromNow;
        EventScheduler::setEventEndTime(EActivitiesType::JollySanta, end);
        // A value that no row expects, so the check below proves that the end time is written back
        // even when the answer is -1.
        endTime_ = -1;
        EXPECT_EQ(state_.secondsLeft(), c.left);
        EXPECT_EQ(endTime_, end);
    }
    EventScheduler::setEventEndTime(EActivitiesType::JollySanta, 0);
    EXPECT_EQ(state_.secondsLeft(), -1);
    EXPECT_EQ(endTime_, 0);
}

TEST_F(TimedEventStateTest, TheStartPopupMarkIsTheGameTimeInItsSlotOrUnderItsKey)
{
    int end = 0;
    // Three ways to keep the mark: in a slot of the list, under a key of its own, or nowhere. The
    // last one still reads 0 after being marked.
    TimedEventState inList(EActivitiesType::WonderDeals, kWindow, end,
                           {.key = "probe_event_config", .count = 5, .shownSlot = 1});
    TimedEventState underKey(EActivitiesType::Monopoly, kWindow, end, {.shownKey = "probe_showtime"});
    TimedEventState none(EActivitiesType::Jackpot, kWindow, end);
    for (TimedEventState* s : {&inList, &underKey, &none})
        EXPECT_EQ(s->popupShownAt(), 0);
    inList.markPopupShown();
    underKey.markPopupShown();
    none.markPopupShown();
    EXPECT_EQ(store().getString("probe_event_config"), "0*" + std::to_string(getGameTime()) + "*0*0*0");
    EXPECT_EQ(store().getInt("probe_showtime", 0), getGameTime());
    EXPECT_EQ(underKey.popupShownAt(), getGameTime());
    EXPECT_EQ(none.popupShownAt(), 0);
    // The clock-only state wrote nothing of its own.
    EXPECT_FALSE(store().has(""));
}
