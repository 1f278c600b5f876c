/*
 * Checks the path of a platform report: a send or notify function validates its argument, hands a
 * task to the main-thread poster, and the task calls the installed handler when the queue is
 * drained. The fixture supplies the queue and the recording handlers, and the tests swap either
 * one to cover missing posters, missing handlers and immediate posters. Results in record_ are
 * therefore read after a drain, except where the poster runs tasks at once.
 */
#include "platform/NativeHandlers.h"

#include "DispatchFixture.h"
#include "LogCapture.h"

#include <atomic>
#include <climits>
#include <thread>
#include <vector>

namespace
{

using NativeHandlersTest = DispatchTest;

TEST_F(NativeHandlersTest, ReportsRunOnlyWhenTheMainThreadDrains)
{
    platform::sendVideoWatched();
    platform::sendVideoStatus(2);
    EXPECT_TRUE(platform::notifyItemBought(5));
    platform::notifyShowOurBigAd();

    EXPECT_EQ(record_.videosWatched, 0);
    EXPECT_TRUE(record_.itemsBought.empty());
    EXPECT_EQ(queue_.drain(), 4u);

    EXPECT_EQ(record_.videosWatched, 1);
    EXPECT_EQ(record_.videoStatuses, std::vector<int>{2});
    EXPECT_EQ(record_.itemsBought, (std::map<int, int>{{5, 1}}));
    EXPECT_EQ(record_.bigAds, 1);
}

TEST_F(NativeHandlersTest, ItemIndexOutsideTheProductRangeIsDroppedAndLogged)
{
    struct Case
    {
        int index;
        bool accepted;
    };
    // index, accepted
    const Case cases[] = {{INT_MIN, false}, {-1, false}, {0, false},   {1, true},
                          {50, true},       {99, true},  {100, false}, {149, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        LogCapture log;
        EXPECT_EQ(platform::notifyItemBought(c.index), c.accepted);
        EXPECT_EQ(queue_.size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(log.count("outside 1..99"), c.accepted ? 0u : 1u);
        // Empties the queue for the next row, whose size check expects exactly 1 or 0.
        queue_.drain();
    }
    // An index inside the range counts even though the game may have no product for it.
    EXPECT_EQ(record_.itemsBought, (std::map<int, int>{{1, 1}, {50, 1}, {99, 1}}));
}

TEST_F(NativeHandlersTest, KeyCodesOutsideTheirRangeAreDroppedAndLogged)
{
    LogCapture log;
    EXPECT_FALSE(platform::sendKeyEvent(-1, true));
    EXPECT_FALSE(platform::sendKeyEvent(INT_MIN, false));
    EXPECT_FALSE(platform::sendKeyEvent(65536, false));
    EXPECT_TRUE(platform::sendKeyEvent(0, true));
    EXPECT_TRUE(platform::sendKeyEvent(65535, false));
    platform::sendRendererRecreated();
    EXPECT_EQ(log.count("outside 0..65535"), 3u);
    // Two accepted key events plus the renderer report; the three rejected codes queued nothing.
    EXPECT_EQ(queue_.drain(), 3u);
    EXPECT_EQ(record_.keys, (std::vector<std::pair<int, bool>>{{0, true}, {65535, false}}));
    EXPECT_EQ(record_.renderersRecreated, 1);
}

TEST_F(NativeHandlersTest, ReportsBeforeAPosterExistsAreHeldNotLost)
{
    // Undoes the poster from SetUp, so the reports have nowhere to go and the test queue stays
    // empty.
    platform::setMainThreadPoster({});
    EXPECT_TRUE(platform::notifyItemBought(3));
    EXPECT_TRUE(platform::notifyItemBought(3));
    platform::sendVideoWatched();
    EXPECT_EQ(queue_.size(), 0u);

    platform::setMainThreadPoster(queue_.poster());
    // Installing a poster hands over the held reports, and the two equal item reports stay
    // separate: index 3 counts 2.
    EXPECT_EQ(queue_.drain(), 3u);
    EXPECT_EQ(record_.itemsBought[3], 2);
    EXPECT_EQ(record_.videosWatched, 1);
}

TEST_F(NativeHandlersTest, HandlerIsTheOneInstalledWhenTheTaskRuns)
{
    platform::setNativeHandlers({});
    // Accepted although no handler is installed, because the handler is looked up when the task
    // runs and not when the report is made.
    EXPECT_TRUE(platform::notifyItemBought(9));
    platform::setNativeHandlers(recordingHandlers());
    queue_.drain();
    EXPECT_EQ(record_.itemsBought[9], 1);
}

TEST_F(NativeHandlersTest, MissingHandlerDropsTheReportWithALogLine)
{
    platform::NativeHandlers partial;
    partial.onVideoWatched = [this] { ++record_.videosWatched; };
    platform::setNativeHandlers(partial);
    LogCapture log;
    platform::notifyShowOurBigAd();
    platform::sendVideoWatched();
    queue_.drain();
    EXPECT_EQ(record_.videosWatched, 1);
    EXPECT_EQ(log.count("notifyShowOurBigAd: no handler"), 1u);
}

TEST_F(NativeHandlersTest, PosterThatRunsTasksAtOnceDoesNotDeadlock)
{
    // The task runs inside notifyItemBought() itself. A lock held there while the poster is called
    // would block if the task needed the same lock.
    platform::setMainThreadPoster([](platform::MainThreadTask task) { task(); });
    EXPECT_TRUE(platform::notifyItemBought(2));
    EXPECT_EQ(record_.itemsBought[2], 1);
}

TEST_F(NativeHandlersTest, OfferwallStatusChangesNothing)
{
    for (int status : {0, 1, -7, INT_MAX})
        platform::sendOfferwallStatus(status);
    EXPECT_EQ(queue_.size(), 0u);
}

TEST_F(NativeHandlersTest, ConcurrentReportsFromManyThreadsAreEachCountedOnce)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t, &finished]
            {
                for (int i = 0; i < kPerThread; ++i)
                    platform::notifyItemBought(1 + t);
                ++finished;
            });
    // The main thread keeps draining while the reports arrive, as frames would.
    while (finished < kThreads)
        queue_.drain();
    for (auto& thread : threads)
        thread.join();
    // Picks up reports that arrived between the loop's last drain and the last thread's increment
    // of finished.
    queue_.drain();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(record_.itemsBought[1 + t], kPerThread);
    EXPECT_EQ(record_.offMainThread, 0);
}

} // namespace
