/*
 * Checks the string table against the names list entry by entry, then reads outside its range and
 * repeated unscrambling.
 */
#include "src/core/StringTable.h"

#include "tests/common/GameTest.h"

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace
{

using StringTable = testing_support::GameTest;

// The names list the table is generated from, read back as index -> name.
std::map<int, std::string> namesList()
{
    std::map<int, std::string> names;
    std::ifstream in(PEAKS_STRING_NAMES);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        // An entry is an index, a tab and the name, which runs to the end of the line.
        const size_t tab = line.find('\t');
        names[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return names;
}

TEST(StringTableData, EveryEntryMatchesTheListOrItsDefaultAndAllAreDistinct)
{
    // This test runs without the game fixture, so it unscrambles the table itself.
    unscrambleStringTable();
    const std::map<int, std::string> listed = namesList();
    // A list that could not be opened reads as empty; this stops the test before the loop compares
    // against nothing.
    ASSERT_GT(listed.size(), 100u);
    std::set<std::string> seen;
    for (int n = 0; n < kStringTableEntries; ++n)
    {
        SCOPED_TRACE(n);
        const std::string name = getTableString(n);
        const auto it = listed.find(n);
        // An entry that is not listed must read as n and its index, as 7299 gives n7299.
        EXPECT_EQ(name, it != listed.end() ? it->second : "n" + std::to_string(n));
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST_F(StringTable, ReadsNamesUpToTheirNulAndNothingOutsideTheTable)
{
    EXPECT_EQ(getTableString(0), "ui/preload_popup.csb");
    EXPECT_EQ(getTableString(41), "Root");
    EXPECT_EQ(getTableString(kStringTableEntries - 1), "n7299");
    // One below the range, the first index past it and one far beyond.
    for (int n : {-1, kStringTableEntries, 1 << 30})
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(getTableString(n), "");
    }
    EXPECT_TRUE(logContains("no entry 7300"));
}

TEST_F(StringTable, UnscramblingTwiceLeavesTheNamesAsTheyAre)
{
    unscrambleStringTable();
    unscrambleStringTable();
    EXPECT_TRUE(isStringTableUnscrambled());
    EXPECT_EQ(getTableString(7), "InnerPanel");
}

} // namespace
