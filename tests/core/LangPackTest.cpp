// The language file packer: what it writes is what the reader reads, and a bad source fails
// with the line that is wrong.

#include "tools/langpack/LangPack.h"

#include "engine/storage/Resources.h"
#include "src/core/LangTable.h"
#include "tests/common/TempResourceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

std::string unscrambled(const std::vector<uint8_t>& bytes)
{
    std::string text(bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        text[i] = char(bytes[i] ^ LangTable::kXorByte);
    return text;
}

} // namespace

TEST(LangPack, WritesTheMarkAndEveryLanguageOfEveryRow)
{
    const langpack::Result result = langpack::pack("// comment\r\n@rows 3\r\n"
                                                   "0\tPlay\tJouer\t\tSpielen\r\n"
                                                   "\n"
                                                   "2\tOne#Two\n");
    ASSERT_TRUE(result.ok()) << result.errors.front();
    const std::string text = unscrambled(result.bytes);
    ASSERT_TRUE(text.starts_with(LangTable::kByteOrderMark));

    // Read as the game reads a language file: from the file the packer's bytes went into.
    testing_support::TempResourceRoot root("langpack");
    root.write("packed.bin", std::string_view(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()));
    eng::ResourceFile file = eng::Resources::shared().open("packed.bin");
    LangTable table(3);
    ASSERT_TRUE(table.load(file, "packed"));
    // Columns: id, language, text.
    const struct
    {
        int id, language;
        const char* text;
    } cases[] = {
        {0, 0, "Play"},  {0, 1, "Jouer"}, {0, 2, "Play"},     {0, 3, "Spielen"},
        {0, 29, "Play"}, {1, 0, ""},      {2, 0, "One\nTwo"}, {2, 17, "One\nTwo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.text(c.id, c.language), c.text) << c.id << "/" << c.language;
    // Three rows, each with 30 fields and a line feed: nothing for the reader to drop.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 3 * (LangTable::kLanguages - 1));
}

TEST(LangPack, BadSourcesFailWithTheirLine)
{
    std::string tooMany = "@rows 2\n0";
    for (int i = 0; i <= LangTable::kLanguages; ++i)
        tooMany += "\tx";
    // Columns: source, the start of the first error.
    const struct
    {
        std::string source;
        const char* error;
    } cases[] = {
        {"0\tPlay\n", "line 1: @rows must come before"},
        {"@rows 0\n", "line 1: @rows needs a count"},
        {"@rows 99999\n", "line 1: @rows needs a count"},
        {"@rows 2\n@rows 3\n", "line 2: a second @rows"},
        {"@rows 2\nx\tPlay\n", "line 2: 'x' is not a text id"},
        {"@rows 2\n1\tA\n0\tB\n", "line 3: id 0 does not follow id 1"},
        {"@rows 2\n2\tA\n", "line 2: id 2 is outside the 2 rows"},
        {"@rows 2\n0\t\tJouer\n", "line 2: id 0 has no English text"},
        {tooMany, "line 2: id 0 has more than 30 texts"},
        {"// only a comment\n", "line 2: no @rows line"},
    };
    for (const auto& c : cases)
    {
        const langpack::Result result = langpack::pack(c.source);
        ASSERT_FALSE(result.ok()) << c.source;
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_TRUE(result.errors.front().starts_with(c.error)) << result.errors.front();
    }
}
