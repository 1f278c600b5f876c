// A hundred and forty levels played in a row as the host's autoplay plays them (the won screen,
// the map and its level-start popup, the lost popup's retry), with unlimited lives. The first forty
// fill what is filled once (layouts, texts and pictures as they are first met, the sound record up
// to its bound, the events that start on the way); after them the heap's floor stays where it is,
// so no scene, popup or level is kept alive by a forgotten reference: a leak of two kilobytes a
// level would raise it by 160 KB.

#include "src/hub/CardTableAutoplay.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/core/LivesManager.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PEAKS_MEMORY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEAKS_MEMORY_SANITIZED 1
#endif
#endif

namespace
{

using testing_support::LevelLoopTest;

/// The bytes the allocator has handed out and not had back: what the game holds, without the
/// code pages a new path first touches or the free pages the allocator keeps.
long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

/// The peak resident memory of the process, in bytes.
long peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmHWM:")
        {
            long kb = 0;
            status >> kb;
            return kb * 1024;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

TEST_F(LevelLoopTest, AHundredLevelsAfterTheWarmUpKeepTheHeapFlat)
{
#ifdef PEAKS_MEMORY_SANITIZED
    GTEST_SKIP() << "the address sanitizer's own memory hides the game's";
#endif
    // levels played to fill what fills once; then two windows whose lowest heap is compared
    constexpr int kWarmUp = 40;
    constexpr int kWindow = 20;
    constexpr int kLevels = 140;
    constexpr long kMaxGrowth = 96L << 10;
    // The fixture keeps every log line for its checks; a run this long keeps none.
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::random::seed(7);
    LivesManager::addUnlimitedLives(7 * 86400);
    CardTableAutoplay::startLevel(1);
    const auto step = [this] { stepFrames(1); };
    // The heap between levels swings by a scene's worth (the map or the table is up); its lowest
    // value over a window is the part that stays.
    long firstFloor = std::numeric_limits<long>::max();
    long lastFloor = std::numeric_limits<long>::max();
    for (int played = 1; played <= kLevels; ++played)
    {
        stepFrames(2);
        CardTableAutoplay::playRunningLevel(step);
        const long heap = heapInUse();
        if (played > kWarmUp && played <= kWarmUp + kWindow)
            firstFloor = std::min(firstFloor, heap);
        if (played > kLevels - kWindow)
            lastFloor = std::min(lastFloor, heap);
        if (played < kLevels)
        {
            ASSERT_TRUE(CardTableAutoplay::continueAsPlayer(step)) << "after " << played << " levels";
        }
    }
    EXPECT_LT(lastFloor - firstFloor, kMaxGrowth)
        << "the heap's floor went from " << firstFloor << " bytes after level " << kWarmUp + kWindow << " to "
        << lastFloor << " after level " << kLevels;
    EXPECT_LT(peakResidentBytes(), 40L << 20);
}

} // namespace
