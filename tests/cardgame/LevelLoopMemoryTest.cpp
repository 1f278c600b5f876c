// Fifty levels played in a row as the host's autoplay plays them (the won screen, the map and its
// level-start popup, the lost popup's retry), with unlimited lives: the resident memory stays
// small and does not grow from level 10 to level 50, so no scene, popup or level is kept alive
// by a forgotten reference.

#include "src/cardgame/CardTableAutoplay.h"

#include "engine/base/Random.h"
#include "src/core/LivesManager.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <fstream>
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

/// The resident memory now, in bytes.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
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

TEST_F(LevelLoopTest, FiftyLevelsInARowKeepTheMemoryFlat)
{
#ifdef PEAKS_MEMORY_SANITIZED
    GTEST_SKIP() << "the address sanitizer's own memory hides the game's";
#endif
    eng::random::seed(7);
    LivesManager::addUnlimitedLives(7 * 86400);
    CardTableAutoplay::startLevel(1);
    const auto step = [this] { stepFrames(1); };
    long atLevel10 = 0;
    int played = 0;
    for (; played < 50; ++played)
    {
        stepFrames(2);
        CardTableAutoplay::playRunningLevel(step);
        if (played == 9)
            atLevel10 = residentBytes();
        if (played + 1 < 50)
        {
            ASSERT_TRUE(CardTableAutoplay::continueAsPlayer(step)) << "after " << played + 1 << " levels";
        }
    }
    const long atLevel50 = residentBytes();
    EXPECT_LT(atLevel50 - atLevel10, 1L << 20) << "from " << atLevel10 << " to " << atLevel50 << " bytes";
    EXPECT_LT(peakResidentBytes(), 40L << 20);
}

} // namespace
