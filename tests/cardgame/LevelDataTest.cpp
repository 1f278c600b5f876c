// The level file through the game's reader: files written by our packer into a resource folder,
// the choice of data set, the lookups, the card records, and damaged or truncated files.

#include "src/cardgame/LevelData.h"

#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/cardgame/LevelCipher.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"
#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using level_test::card;
using level_test::level;

namespace
{

// Drives the level reader with files made on the spot: a LevelFile becomes JSON text, the text is
// packed or only scrambled, the bytes go into a temporary resource folder, and LevelData loads
// them back. LevelData keeps its results in static members, so the fixture clears them around each
// test and a later load replaces what an earlier one left. The stored current level picks the data
// set, and with it the path that loadLevel opens. The suites further down do without this folder:
// they check what the packer refuses, the resource names, the build's own levels and the level
// generator.
class LevelDataTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // mkdtemp overwrites the six X characters in the buffer it is given, so the path has to
        // sit in a writable string, and it is the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "peaks-levels-XXXXXX").string();
        // A failure ends SetUp here with root_ still empty; gtest then skips the test body but
        // still runs TearDown.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        eng::Resources::shared().setRoots({root_.string()});
        LevelData::clear();
    }
    void TearDown() override
    {
        LevelData::clear();
        // The error_code overload reports a failed removal instead of throwing, so cleanup trouble
        // cannot stop the base class's TearDown below from running.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        GameTest::TearDown();
    }

    /// Writes raw bytes as the resource of that name.
    void writeResource(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test runs on and then fails
        // at its load. The names hold a folder, such as "equal/", that a fresh temporary root does
        // not have yet.
        ASSERT_TRUE(level_tools::writeFile((root_ / name).string(), bytes, error)) << error;
    }
    /// Packs the level with our packer and writes it as level n of data set 1.
    void writeLevel(int n, const LevelFile& f)
    {
        // The data set is fixed at 1 whatever level is stored. Tests that load such a file without
        // calling setLevel count on a stored level that falls in set 1, which takes in an unset 0.
        writeResource(LevelData::levelFileName(n, 1), level_test::pack(level_tools::writeLevelJson(f)));
    }
    /// Scrambles any text as the packer would, without its checks.
    static std::vector<uint8_t> scrambled(const std::string& text)
    {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        // Works in place, so the length stays that of the text and even broken JSON can reach the
        // reader's own checks.
        level_cipher::apply(bytes.data(), bytes.size());
        return bytes;
    }

    std::filesystem::path root_;
};

// The last level of set 1 is 500 and the first of set 0 is 501. The set is chosen from the clamped
// level: 99999 reads as 4600 and so gives set 0.
TEST_F(LevelDataTest, CurrentLevelIsClampedAndChoosesTheDataSet)
{
    struct Case
    {
        int stored;
        int level;
        int dataType;
    };
    // stored "card_level" | level() | data set
    constexpr Case kCases[] = {{0, 1, 1},     {-7, 1, 1},      {1, 1, 1},       {500, 500, 1},
                               {501, 501, 0}, {4600, 4600, 0}, {4601, 4600, 0}, {99999, 4600, 0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.stored);
        LevelData::setLevel(c.stored);
        // The store keeps the raw value; clamping happens on reading. After setLevel(-7) the store
        // still holds -7 while level() gives 1.
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("card_level"), c.stored);
        EXPECT_EQ(LevelData::level(), c.level);
        EXPECT_EQ(LevelData::getDataType(), c.dataType);
    }
    // The number is written without padding, and the set alone decides folder and prefix.
    EXPECT_EQ(LevelData::levelFileName(37, 1), "equal/frenchman37.data");
    EXPECT_EQ(LevelData::levelFileName(501, 0), "persistence/waitingroom501.data");
}

TEST_F(LevelDataTest, LoadsTheFileOfTheDataSetInUse)
{
    // Both files carry level number 42 and differ in bottomNum, 7 against 9, so the value read
    // back tells which of the two was opened.
    LevelFile inSet1 = level({card(1), card(2, {1})}, 7);
    LevelFile inSet0 = level({card(1)}, 9);
    writeLevel(42, inSet1);
    writeResource(LevelData::levelFileName(42, 0), level_test::pack(level_tools::writeLevelJson(inSet0)));

    LevelData::setLevel(500);
    ASSERT_TRUE(LevelData::loadLevel(42));
    EXPECT_EQ(LevelData::bottomNum, 7);
    EXPECT_EQ(LevelData::cards.size(), 2u);
    // loadedLevel takes the number passed to loadLevel, not the stored current level, which is 500
    // here.
    EXPECT_EQ(LevelData::loadedLevel, 42);

    LevelData::setLevel(501); // the set follows the current level, not the loaded one
    ASSERT_TRUE(LevelData::loadLevel(42));
    EXPECT_EQ(LevelData::bottomNum, 9);
}

TEST_F(LevelDataTest, ReadsEveryMemberOfAPackedFile)
{
    // The helper's arguments run id, cover ids, num, t. The first card is written with num 100 and
    // must come back as kSuitOnly.
    LevelFile f = level({card(0, {}, 100, 2), card(1, {0}, 5, 1)}, 17);
    f.bottomCardRewardCoins = 25;
    f.bottomCardCost = {500, 800};
    f.cancelCost = {150};
    f.boosterCost = {1, 2, 3, 4};
    f.wildCost = 1200;
    f.starScores = {10, 20, 30};
    f.boosterType = {3, 6};
    f.cardSendInterval = 4;
    f.cardFlyInterval = 6;
    f.sendCardPosY = -200;
    // Extra table k is addressed as table k + 1, because 0 is the main table: cards 5 and 6 are
    // table 1, card 8 is table 2.
    f.extraTablesCards = {{card(5), card(6, {5})}, {card(8)}};
    writeLevel(3, f);
    ASSERT_TRUE(LevelData::loadLevel(3));

    EXPECT_EQ(LevelData::bottomNum, 17);
    EXPECT_EQ(LevelData::bottomCardRewardCoins, 25);
    EXPECT_EQ(LevelData::wildCost, 1200);
    EXPECT_EQ(LevelData::starScores, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(LevelData::boosterType, (std::vector<int>{3, 6}));
    EXPECT_EQ(LevelData::continuousRewardCoins, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(LevelData::cardSendInterval, 4);
    EXPECT_EQ(LevelData::cardFlyInterval, 6);
    EXPECT_EQ(LevelData::sendCardPosY, -200);
    // No first card is named in this test, so the field reads -1; the hand-written record test
    // shows it filled from cardControl.
    EXPECT_EQ(LevelData::firstCardNum, -1);
    EXPECT_EQ(LevelData::cards[0].num, CardData::kSuitOnly);
    EXPECT_EQ(LevelData::cards[0].t, 2);
    EXPECT_EQ(LevelData::cards[1].o, (std::vector<int>{0}));

    // Tables: 0 main, 1 and 2 the spare desks, anything else the main table again.
    EXPECT_EQ(LevelData::getTableCount(), 3);
    EXPECT_EQ(LevelData::getTableCardCount(1), 2);
    EXPECT_EQ(LevelData::getTableCardCount(2), 1);
    EXPECT_EQ(LevelData::getTableCardCount(3), 2);
    EXPECT_EQ(LevelData::tableCard(2, 0).id, 8);
    // A negative table index also leads to the main table, whose second card has id 1.
    EXPECT_EQ(LevelData::tableCard(-1, 1).id, 1);

    // Priced lists: entry n, the last one repeating.
    EXPECT_EQ(LevelData::getDrawCardCost(0), 500);
    EXPECT_EQ(LevelData::getDrawCardCost(1), 800);
    EXPECT_EQ(LevelData::getDrawCardCost(7), 800);
    EXPECT_EQ(LevelData::getUndoCost(3), 150);
    // Booster types start at 3, so the entry is type minus 3: type 3 reads entry 0, which is 1,
    // and type 6 reads entry 3, which is 4. A type below 3 costs 0.
    EXPECT_EQ(LevelData::getBoosterCost(3), 1);
    EXPECT_EQ(LevelData::getBoosterCost(6), 4);
    EXPECT_EQ(LevelData::getBoosterCost(2), 0);
}

TEST_F(LevelDataTest, EmptyAndShortListsFallBackToTheDefaults)
{
    LevelFile f = level({card(0)});
    f.bottomCardCost.clear();
    f.cancelCost.clear();
    f.continuousRewardCoins.clear();
    f.continuousRewardScores.clear();
    f.boosterCost = {1, 2, 3}; // short: all four use the defaults
    // The edit that follows relies on the writer's exact spacing: 29 is the length of the key,
    // colon, space and "[10]". If the text were not found, replace would throw std::out_of_range,
    // so a changed format cannot slip by.
    std::string json = level_tools::writeLevelJson(f);
    // The writer always writes the first reward coin; an empty list is written by hand here.
    json.replace(json.find("\"bottomCardRewardCoins\": [10]"), 29, "\"bottomCardRewardCoins\": []");
    writeResource(LevelData::levelFileName(1, 1), level_test::pack(json));
    ASSERT_TRUE(LevelData::loadLevel(1));

    EXPECT_EQ(LevelData::bottomCardRewardCoins, 10);
    EXPECT_EQ(LevelData::getDrawCardCost(0), 1000);
    // The default price holds for any draw index, just as the last entry of a filled list repeats.
    EXPECT_EQ(LevelData::getDrawCardCost(5), 1000);
    EXPECT_EQ(LevelData::getUndoCost(0), 100);
    // The file's 1, 2 and 3 are ignored even for types 3 to 5, which they would cover; a short
    // list is never mixed with the defaults.
    EXPECT_EQ(LevelData::getBoosterCost(3), 2500);
    EXPECT_EQ(LevelData::getBoosterCost(4), 3000);
    EXPECT_EQ(LevelData::getBoosterCost(5), 4000);
    EXPECT_EQ(LevelData::getBoosterCost(6), 4000);
    EXPECT_EQ(LevelData::getTableCount(), 1);
}

TEST_F(LevelDataTest, ReadsCardRecordsAsTheFileGivesThem)
{
    // Written by hand so that records can leave members out or carry negative and unknown ones.
    // Each of the four cards covers a different mix.
    const std::string json = R"({"bottomNum": 5, "bottomCardRewardCoins": [], "wildCost": [1],
      "cardSendInterval": 0, "cardFlyInterval": 0, "passRate": 2.9, "sendCardPosY": 0, "starScores": [1, 2, 3],
      "cardControl": [7, 1],
      "desk": [
        {"id": 3, "x": 100, "y": 50},
        {"id": 4, "special": {"num": -1}, "t": 3, "fl": -5},
        {"id": 5, "special": {"inversedDown": 7}, "fl": 2, "t": -1},
        {"id": 6, "special": {"num": 12, "inversedUp": 40, "inversedDown": 60}, "o": [3, 4], "b": 3, "cl": 2,
         "h": -1, "var": 1, "unknownKey": 9}
      ]})";
    ASSERT_TRUE(LevelData::loadFromBytes(level_test::pack(json), "cards"));
    ASSERT_EQ(LevelData::cards.size(), 4u);
    const CardData& bare = LevelData::cards[0];
    EXPECT_EQ(bare.id, 3);
    // A record without "special" gets kNoFace, while a "special" num of -1 in the next record
    // gives kSuitOnly; the two must stay distinct.
    EXPECT_EQ(bare.num, CardData::kNoFace);
    // The record gives no t, so one is drawn and only its range, 0 to 3, can be checked.
    EXPECT_GE(bare.t, 0);
    EXPECT_LE(bare.t, 3);
    EXPECT_FLOAT_EQ(bare.x, 100.0f);
    EXPECT_FLOAT_EQ(bare.y, 50.0f);
    EXPECT_TRUE(bare.o.empty());
    EXPECT_TRUE(bare.inversed.empty());

    EXPECT_EQ(LevelData::cards[1].num, CardData::kSuitOnly);
    EXPECT_EQ(LevelData::cards[1].t, 3);
    // A negative fl is raised to 0, while the 2 of the next card is kept as it is.
    EXPECT_EQ(LevelData::cards[1].fl, 0);
    EXPECT_EQ(LevelData::cards[2].inversed, (std::vector<int>{7}));
    EXPECT_EQ(LevelData::cards[2].fl, 2);
    // Cards without a suit read in the same clock second share the drawn suit.
    EXPECT_EQ(LevelData::cards[2].t, bare.t);

    const CardData& full = LevelData::cards[3];
    EXPECT_EQ(full.num, 12);
    // The up value goes in before the down value. With only one of them present the list has one
    // entry, as in the card before.
    EXPECT_EQ(full.inversed, (std::vector<int>{40, 60}));
    EXPECT_EQ(full.o, (std::vector<int>{3, 4}));
    EXPECT_EQ(full.b, 3);
    EXPECT_EQ(full.cl, 2);
    EXPECT_EQ(full.h, 0);
    EXPECT_EQ(full.var, 1);
    // The fraction is dropped, not rounded: 2.9 gives 2.
    EXPECT_EQ(LevelData::passRate, 2);
    // Taken from the first entry of cardControl, [7, 1].
    EXPECT_EQ(LevelData::firstCardNum, 7);
}

TEST_F(LevelDataTest, DamagedFilesFailLoudlyAndLeaveNoStaleLevel)
{
    const std::string good = level_tools::writeLevelJson(level({card(1), card(2, {1})}, 8));
    // Renames the key instead of cutting the member out, so the JSON stays valid and the reader
    // must fail on the missing key, not on syntax. The added 2 covers the quotes, and only the
    // first match is changed.
    auto without = [&](const std::string& key)
    {
        std::string text = good;
        const size_t at = text.find("\"" + key + "\"");
        text.replace(at, key.size() + 2, "\"x" + key + "\"");
        return text;
    };
    // A text that is not found makes replace throw, so a change in the writer's format cannot turn
    // a case into a load of the undamaged level.
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        const char* name;
        std::string text;
        const char* where; // expected in the log line: a position or a key path
    };
    // The two oversized stocks fail at different steps: 2000000000 fits a 32-bit int and is
    // refused by the limit on bottomNum, while 1e300 is valid JSON that no int can hold. Key paths
    // count from 0, so desk[1] is the card with id 2.
    const Case kCases[] = {
        {"truncated", good.substr(0, good.size() / 2), "offset"},
        {"not json", "this is no level", "offset"},
        {"trailing bytes", good + "}garbage", "offset"},
        {"array at the top", "[1, 2, 3]", "(top)"},
        {"no desk", without("desk"), "desk: missing"},
        {"no bottomNum", without("bottomNum"), "bottomNum: missing"},
        {"no wildCost", without("wildCost"), "wildCost: missing"},
        {"empty wildCost", replaced("\"wildCost\": [1500]", "\"wildCost\": []"), "wildCost: empty"},
        {"no cardSendInterval", without("cardSendInterval"), "cardSendInterval"},
        {"no passRate", without("passRate"), "passRate"},
        {"short starScores", replaced("\"starScores\": [100,200,400]", "\"starScores\": [100,200]"), "starScores"},
        {"zero full star bar", replaced("\"starScores\": [100,200,400]", "\"starScores\": [0,0,0]"), "starScores"},
        {"card without id", replaced("{\"id\":2,", "{\"idx\":2,"), "desk[1].id: missing"},
        {"id not a number", replaced("{\"id\":2,", "{\"id\":\"two\","), "desk[1].id: not a number"},
        {"cover not a number", replaced("\"o\":[1]", "\"o\":[null]"), "desk[1].o[0]"},
        {"huge stock", replaced("\"bottomNum\": 8", "\"bottomNum\": 2000000000"), "bottomNum: out of range"},
        {"number too big", replaced("\"bottomNum\": 8", "\"bottomNum\": 1e300"), "bottomNum: number out of range"},
        {"empty main table", R"({"bottomNum": 5, "bottomCardRewardCoins": [], "wildCost": [1], "cardSendInterval": 0,
            "cardFlyInterval": 0, "passRate": 0, "sendCardPosY": 0, "starScores": [1, 2, 3], "desk": []})",
         "main table has no cards"},
        {"spare without desks", replaced("\"desk\": [", "\"spare\": {}, \"desk\": ["), "spare.desks: missing"},
        {"spare desk without desk", replaced("\"desk\": [", "\"spare\": {\"desks\": [{\"cards\": []}]}, \"desk\": ["),
         "spare.desks[0].desk"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Loads a good level first, so that anything the failing load leaves behind shows up in
        // the checks for empty members.
        ASSERT_TRUE(LevelData::loadFromBytes(level_test::pack(good), "good"));
        ASSERT_FALSE(LevelData::cards.empty());
        // Only scrambled, because the packer's checks could refuse such a text before the game's
        // reader ever saw it.
        writeResource(LevelData::levelFileName(9, 1), scrambled(c.text));
        // Remembered so that a line logged for an earlier case cannot pass for this one's.
        const size_t linesBefore = logLines().size();
        EXPECT_FALSE(LevelData::loadLevel(9));
        EXPECT_TRUE(LevelData::cards.empty());
        EXPECT_EQ(LevelData::bottomNum, 0);
        EXPECT_EQ(LevelData::loadedLevel, 0);
        ASSERT_GT(logLines().size(), linesBefore);
        // Only the last line is looked at, so the reader's message must name both the file and the
        // place, and nothing may be logged after it.
        EXPECT_NE(logLines().back().find("equal/frenchman9.data"), std::string::npos) << logLines().back();
        EXPECT_NE(logLines().back().find(c.where), std::string::npos) << logLines().back();
    }
}

TEST_F(LevelDataTest, MissingAndEmptyFilesFail)
{
    // No file was written for level 77, so this is the plain missing-file path; level 78 below
    // exists with zero bytes.
    EXPECT_FALSE(LevelData::loadLevel(77));
    EXPECT_TRUE(logContains("equal/frenchman77.data"));
    writeResource(LevelData::levelFileName(78, 1), {});
    EXPECT_FALSE(LevelData::loadLevel(78));
    // The main table is counted even when nothing is loaded, so callers see one table with 0
    // cards, not zero tables.
    EXPECT_EQ(LevelData::getTableCount(), 1);
    EXPECT_EQ(LevelData::getTableCardCount(0), 0);
}

TEST_F(LevelDataTest, OutOfRangeRecordIsEmptyAndLogged)
{
    level_test::install(level({card(4)}));
    EXPECT_EQ(LevelData::tableCard(0, 0).id, 4);
    // With one card on the table, -1 and 1 are the nearest indexes on either side of the only
    // valid one, 0.
    for (int i : {-1, 1, 1000})
    {
        // The lookup still yields a record, with id 0 and no face, so callers get something to
        // read instead of a crash.
        const CardData& c = LevelData::tableCard(0, i);
        EXPECT_EQ(c.id, 0);
        EXPECT_EQ(c.num, CardData::kNoFace);
    }
    EXPECT_TRUE(logContains("card 1000 of table 0"));
}

TEST(LevelPacker, RefusesWhatTheGameCouldNotPlay)
{
    struct Case
    {
        const char* name;
        LevelFile level;
        const char* problem;
    };
    LevelFile emptyExtra = level({card(1)});
    // One extra table that holds no cards, not an empty list of tables; the packer numbers it
    // table 1.
    emptyExtra.extraTablesCards = {{}};
    LevelFile badKind = level({card(1, {}, 3, 13)});
    // In the cycle case cards 1, 2 and 3 wait on each other and card 4 stands apart, so the count
    // must be 3, not 4.
    const Case kCases[] = {
        {"duplicate id", level({card(1), card(1)}), "duplicate id 1"},
        {"unknown cover", level({card(1, {9})}), "unknown id 9"},
        {"covers itself", level({card(1, {1})}), "covers itself"},
        {"cover cycle", level({card(1, {2}), card(2, {3}), card(3, {1}), card(4)}), "3 cards in a cover cycle"},
        {"no stock", level({card(1)}, 0), "no stock card"},
        {"empty extra table", emptyExtra, "table 1: no cards"},
        {"unknown kind", badKind, "unknown kind 13"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        std::vector<std::string> problems;
        EXPECT_FALSE(level_tools::packLevel(level_tools::writeLevelJson(c.level), bytes, problems));
        ASSERT_FALSE(problems.empty());
        // Each level has one defect, and the first problem reported must be that one.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        // A refused level must leave the output empty, so a caller has no half-packed bytes to
        // write.
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(LevelPacker, NamesResourcesByDataSet)
{
    EXPECT_EQ(level_tools::resourceNameFor("frenchman12.json"), "equal/frenchman12.data");
    EXPECT_EQ(level_tools::resourceNameFor("waitingroom4600.json"), "persistence/waitingroom4600.data");
    // In order: no number, a leading zero, a letter after the number, an unknown prefix and a
    // wrong extension.
    for (const char* bad : {"frenchman.json", "frenchman01.json", "frenchman1x.json", "other3.json", "frenchman3.txt"})
        EXPECT_EQ(level_tools::resourceNameFor(bad), "") << bad;
}

// Every level of the build's resource folder, as the game reads it.
class GeneratedLevelSet : public testing_support::GameTest
{
};

TEST_F(GeneratedLevelSet, EveryLevelLoadsAndIsSound)
{
    // Without a resource root every load below would fail, so the test stops here with the setting
    // to look at.
    ASSERT_FALSE(resourceRoot().empty()) << "PEAKS_RESOURCES is not set";
    int multiTable = 0;
    for (int n = 1; n <= LevelData::kMaxLevel; ++n)
    {
        // Must come before the load, since it also selects the data set: without it, level 501
        // would be looked for among the files of set 1.
        LevelData::setLevel(n);
        ASSERT_TRUE(LevelData::loadLevel(n)) << "level " << n;
        // Rebuilt from what the game has read, so the generator's check judges the loaded level
        // and not the source text. Only the cards, the extra tables and the stock are copied; the
        // other members keep their defaults.
        LevelFile f;
        f.cards = LevelData::cards;
        f.extraTablesCards = LevelData::extraTablesCards;
        f.bottomNum = LevelData::bottomNum;
        const auto problems = level_tools::checkGeneratedLevel(f);
        ASSERT_TRUE(problems.empty()) << "level " << n << ": " << problems.front();
        ASSERT_EQ(LevelData::starScores.size(), 3u) << "level " << n;
        ASSERT_GE(LevelData::boosterCost.size(), 4u) << "level " << n;
        // Counts levels with at least one extra table; the check after the loop keeps the set from
        // losing nearly all of them unnoticed.
        multiTable += LevelData::getTableCount() > 1 ? 1 : 0;
        for (int t = 0; t < LevelData::getTableCount(); ++t)
            for (int i = 0; i < LevelData::getTableCardCount(t); ++i)
                ASSERT_LT(LevelData::tableCard(t, i).z, 100) << "level " << n;
    }
    EXPECT_GT(multiTable, 100);

    // The guide levels carry the cards their guides point at: free at the deal for the guides of
    // the first move, covered for the guides of an uncovered card (the coins, the mallet).
    struct Guide
    {
        int level;
        bool freeAtDeal;
        // The lambdas in the table capture nothing, which is what lets them convert to a plain
        // function pointer.
        bool (*has)(const CardData&);
    };
    // Level 81 is listed twice because it needs two different cards: t 22 with nothing over it and
    // t 21 under a cover.
    const Guide kGuides[] = {
        {23, true, [](const CardData& c) { return c.l > 0; }},
        {41, true, [](const CardData& c) { return c.b > 0; }},
        {61, false, [](const CardData& c) { return c.g > 0; }},
        {81, true, [](const CardData& c) { return c.t == 22; }},
        {81, false, [](const CardData& c) { return c.t == 21; }},
        {501, true, [](const CardData& c) { return c.st > 0; }},
        {601, true, [](const CardData& c) { return c.t == 9 || c.t == 10; }},
    };
    for (const Guide& g : kGuides)
    {
        SCOPED_TRACE(g.level);
        LevelData::setLevel(g.level);
        ASSERT_TRUE(LevelData::loadLevel(g.level));
        // One and the same card must meet both conditions. For level 61 a card with g above 0
        // counts only if its o list is not empty.
        bool found = false;
        for (const CardData& c : LevelData::cards)
            found = found || (c.o.empty() == g.freeAtDeal && g.has(c));
        EXPECT_TRUE(found);
    }
}

TEST(LevelGenerator, LevelOneHasAFreeFourOrSixOnEverySeed)
{
    // The first draw of level 1 is a 5: a free 4 or 6 gives the first-move guide its card.
    for (uint32_t seed = 1; seed <= 50; ++seed)
    {
        // Looks at the generator's result directly, with no packing or loading, so LevelData plays
        // no part.
        const LevelFile f = level_tools::generateLevel(1, seed);
        const bool fits = std::any_of(f.cards.begin(), f.cards.end(),
                                      [](const CardData& c) { return c.o.empty() && (c.num == 4 || c.num == 6); });
        EXPECT_TRUE(fits) << "seed " << seed;
    }
}

// Compares the written JSON, so any member the writer puts out counts. Both calls run in one
// process, so state carried from one call to the next would show as a difference.
TEST(LevelGenerator, IsDeterministicFromItsSeed)
{
    for (int n : {1, 15, 333, 4600})
    {
        EXPECT_EQ(level_tools::writeLevelJson(level_tools::generateLevel(n, 7)),
                  level_tools::writeLevelJson(level_tools::generateLevel(n, 7)));
    }
    // The counterpart: seeds 7 and 8 must give different levels, or a generator that ignored its
    // seed would pass the loop above.
    EXPECT_NE(level_tools::writeLevelJson(level_tools::generateLevel(333, 7)),
              level_tools::writeLevelJson(level_tools::generateLevel(333, 8)));
}

} // namespace
