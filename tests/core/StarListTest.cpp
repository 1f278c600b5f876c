#include "src/core/GameConfig.h"
#include "src/core/StarList.h"
#include "tests/core/StoreTestSupport.h"

#include <climits>
#include <string>
#include <vector>

using store_test::StoreTest;

namespace
{

struct ParseCase
{
    const char* stored;
    std::vector<int> values; // after a load with an expected count of 5
    bool logged;             // the load wrote a log line
    const char* resaved;     // the store after changing slot 0 by 0 (a save of the loaded list)
};

// stored text, loaded values, logged, text written by the next save
const ParseCase kParseCases[] = {
    {"", {0, 0, 0, 0, 0}, false, "0*0*0*0*0"},
    {"7", {0, 0, 0, 0, 0}, true, "0*0*0*0*0"},
    {"5*2", {5, 2, 0, 0, 0}, true, "5*2*0*0*0"},
    {"1**3*4*5", {1, 0, 3, 4, 5}, true, "1*0*3*4*5"},
    {"3*-100*822182400*0*1", {3, -100, 822182400, 0, 1}, false, "3*-100*822182400*0*1"},
    {"12abc*x*-4* 8", {12, 0, -4, 8, 0}, true, "12*0*-4*8*0"},
    {"99999999999*2147483647*-2147483648*-99999999999*1",
     {0, INT_MAX, INT_MIN, 0, 1},
     true,
     "0*2147483647*-2147483648*0*1"},
    {"*", {0, 0, 0, 0, 0}, true, "0*0*0*0*0"},
    {"1*2*3*4*5*6*7", {1, 2, 3, 4, 5, 6, 7}, false, "1*2*3*4*5*6*7"},
    {"1*2*3*4*5*", {1, 2, 3, 4, 5, 0}, true, "1*2*3*4*5*0"},
};

} // namespace

TEST_F(StoreTest, StarListLoadsEveryStoredFormAndSavesItWellFormed)
{
    for (const ParseCase& c : kParseCases)
    {
        SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
        store().setString("probe_config", c.stored);
        StarList list("probe_config", 5);
        const size_t linesBefore = logLines().size();
        EXPECT_EQ(list.values(), c.values);
        EXPECT_EQ(logLines().size() > linesBefore, c.logged);
        list.change(0, 0);
        EXPECT_EQ(store().getString("probe_config"), c.resaved);
        // The saved form reads back to the same list without a complaint.
        StarList again("probe_config", 5);
        const size_t linesAfter = logLines().size();
        EXPECT_EQ(again.values(), list.values());
        EXPECT_EQ(logLines().size(), linesAfter);
    }
}

TEST_F(StoreTest, StarListIndexOutsideTheListReadsZeroAndWritesNothing)
{
    StarList list("probe_config", 3);
    EXPECT_EQ(list.get(3), 0);
    EXPECT_EQ(list.get(-1), 0);
    EXPECT_FALSE(list.set(7, 1));
    list.change(-2, 5);
    EXPECT_EQ(list.addFloored(99, 5), 0);
    EXPECT_FALSE(store().has("probe_config"));
    EXPECT_TRUE(logContains("outside"));
    EXPECT_EQ(list.values(), (std::vector<int>{0, 0, 0}));
}

TEST_F(StoreTest, StarListChangesSaturateAndFloor)
{
    StarList list("probe_config", 2);
    list.set(0, INT_MAX - 1);
    list.change(0, 10);
    EXPECT_EQ(list.get(0), INT_MAX);
    EXPECT_EQ(list.addFloored(1, -5), 0);
    EXPECT_EQ(list.addFloored(1, 4), 4);
    EXPECT_EQ(store().getString("probe_config"), "2147483647*4");
}

TEST_F(StoreTest, GameConfigWritesOnlyWhenAValueChanges)
{
    // Absent: every slot reads 0 and nothing is written by reading or by an equal set.
    for (int slot = 0; slot < GameConfig::kCount; ++slot)
        EXPECT_EQ(GameConfig::get(EGameConfig(slot)), 0);
    GameConfig::set(EGameConfig::Attempts, 0);
    EXPECT_FALSE(store().has("game_config"));

    // A change by 0 saves; three changes by 1 count up.
    GameConfig::change(EGameConfig::Attempts, 0);
    EXPECT_EQ(store().getString("game_config"), "0*0*0*0*0");
    for (int i = 0; i < 3; ++i)
        GameConfig::change(EGameConfig::WinStreak, 1);
    EXPECT_EQ(store().getString("game_config").substr(0, 2), "3*");

    GameConfig::set(EGameConfig::DifficultyPercent, -100);
    GameConfig::set(EGameConfig::LastWinTime, 822182400);
    GameConfig::set(EGameConfig::QuickLosses, 1);
    EXPECT_EQ(store().getString("game_config"), "3*-100*822182400*0*1");

    // An equal set leaves a stored text alone, even one that is not in the clean form.
    store().setString("game_config", "3*-100*822182400*0*1*9");
    GameConfig::load();
    GameConfig::set(EGameConfig::Attempts, 0);
    EXPECT_EQ(store().getString("game_config"), "3*-100*822182400*0*1*9");
}

TEST_F(StoreTest, GameConfigSurvivesReopeningItsStoreFile)
{
    storage_test::TempDir dir;
    ASSERT_TRUE(store().open(dir.file("save.db")));
    GameConfig::set(EGameConfig::WinStreak, 4);
    GameConfig::change(EGameConfig::QuickLosses, 2);
    store().close();
    GameConfig::unload();

    ASSERT_TRUE(store().open(dir.file("save.db")));
    EXPECT_EQ(GameConfig::get(EGameConfig::WinStreak), 4);
    EXPECT_EQ(GameConfig::get(EGameConfig::QuickLosses), 2);
    store().close();
}
