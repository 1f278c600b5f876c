#include "src/core/LangText.h"

#include "tests/core/LangTestSupport.h"

#include "engine/base/Random.h"

#include <fstream>
#include <set>
#include <sstream>

using lang_test::LangTest;

namespace
{

// A source with a text in every language of id 0, so the column choice shows.
std::string perLanguageSource(int rows)
{
    std::string source = "@rows " + std::to_string(rows) + "\n0";
    for (int language = 0; language < LangText::kLanguages; ++language)
        source += "\ttext" + std::to_string(language);
    return source + "\n";
}

} // namespace

// The files the build packs from data/text: every id a source lists reads as real text in
// every language, English standing where no translation is written.
TEST_F(LangTest, BuildFilesGiveEveryListedTextInEveryLanguage)
{
    const std::filesystem::path sources(PEAKS_TEXT_SOURCES);
    LangText::readLanguageTable();
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sources))
    {
        if (entry.path().extension() != ".tsv")
            continue;
        const std::string file = entry.path().stem().string() + ".csv";
        SCOPED_TRACE(file);
        const bool isTable = file == "hit.csv";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
        {
            if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])))
                continue;
            const int id = std::stoi(line);
            const size_t start = line.find('\t') + 1;
            const std::string english = line.substr(start, line.find('\t', start) - start);
            for (int language = 0; language < LangText::kLanguages; ++language)
            {
                LangText::setLanguageIndex(language);
                const std::string text = isTable ? LangText::getStringById(id) : LangText::getText(file, id);
                ASSERT_FALSE(text.empty()) << "id " << id << " language " << language;
                if (language == 0)
                {
                    std::string shown = english;
                    std::replace(shown.begin(), shown.end(), '#', '\n');
                    EXPECT_EQ(text, shown) << "id " << id;
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_FALSE(logContains("LangText")) << logLines().front();
}

TEST_F(LangTest, StoredIndexPicksTheColumnAndSwitchingTakesEffectAtOnce)
{
    useTempRoot();
    packFile("hit.csv", perLanguageSource(LangText::kTableIds) + "1\tone#two\n");
    LangText::readLanguageTable();

    EXPECT_EQ(LangText::getLanguageIndex(), 0);
    EXPECT_EQ(LangText::getStringById(0), "text0");
    for (int language : {1, 17, 29})
    {
        LangText::setLanguageIndex(language);
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("hit_index"), language);
        EXPECT_EQ(LangText::getStringById(0), "text" + std::to_string(language));
    }
    // "#" is a line break in every language, English standing for the unwritten ones.
    EXPECT_EQ(LangText::getStringById(1), "one\ntwo");
}

// A later launch reads the table again: the same bytes keep the texts already made, other bytes
// of the same length are read anew, and a damaged file logs its line at every read.
TEST_F(LangTest, ReadingTheTableAgainKeepsSameBytesAndReadsChangedOnes)
{
    useTempRoot();
    packFile("hit.csv", "@rows 750\n0\tPlay\n");
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Play");
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Play");

    packFile("hit.csv", "@rows 750\n0\tStop\n");
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Stop");

    // A table far longer than what is compared at a time, changed only near its end: the bytes
    // before the change are kept, the rest read again.
    const auto longTable = [](std::string_view last)
    {
        std::string source = "@rows 750\n";
        for (int id = 0; id < 749; ++id)
            source += std::to_string(id) + "\tText " + std::to_string(id) + "\n";
        return source + "749\t" + std::string(last) + "\n";
    };
    packFile("hit.csv", longTable("Last"));
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(749), "Last");
    packFile("hit.csv", longTable("Lost"));
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(749), "Lost");
    EXPECT_EQ(LangText::getStringById(0), "Text 0");
    EXPECT_EQ(LangText::getStringById(748), "Text 748");

    const std::vector<uint8_t> unmarked = langpack::scramble("plain\n");
    writeRaw("hit.csv", std::string(unmarked.begin(), unmarked.end()));
    LangText::readLanguageTable();
    LangText::readLanguageTable();
    EXPECT_EQ(logCount("no byte-order mark"), 2);
    EXPECT_EQ(LangText::getStringById(0), "plain");
}

TEST_F(LangTest, LanguageIndexOutsideTheTableIsClampedOrRefused)
{
    useTempRoot();
    packFile("hit.csv", perLanguageSource(LangText::kTableIds));
    LangText::readLanguageTable();

    // Column   stored -> language used
    const struct
    {
        int stored, used;
    } cases[] = {{-3, 0}, {30, 29}, {1000, 29}, {29, 29}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        eng::KeyValueStore::shared().setInt("hit_index", c.stored);
        EXPECT_EQ(LangText::getLanguageIndex(), c.used);
        EXPECT_EQ(LangText::getStringById(0), "text" + std::to_string(c.used));
    }
    EXPECT_TRUE(logContains("outside 0..29"));

    eng::KeyValueStore::shared().setInt("hit_index", 4);
    LangText::setLanguageIndex(30);
    LangText::setLanguageIndex(-1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("hit_index"), 4);
}

TEST_F(LangTest, IdsOutsideTheTablesGiveEmptyTexts)
{
    useTempRoot();
    packFile("hit.csv", "@rows 750\n0\tzero\n749\tlast\n");
    packFile("hit_farm.csv", "@rows 200\n199\tlast farm\n");
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(749), "last");
    EXPECT_EQ(LangText::getStringById(750), "");
    EXPECT_EQ(LangText::getStringById(-1), "");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 199), "last farm");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 200), "");
    EXPECT_EQ(LangText::getText("hit_farm.csv", -1), "");
    EXPECT_TRUE(logContains("text id 750"));
    EXPECT_TRUE(logContains("text id 200"));
}

// Damaged files give what could be read and empty texts for the rest, with a log line; the
// reader never stores past 750 rows or 30 languages.
TEST_F(LangTest, DamagedTableFilesReadQuietlyWithALogLine)
{
    const std::string bom = "\xEF\xBB\xBF";
    std::string fullRow = "a";
    for (int language = 1; language < LangText::kLanguages; ++language)
        fullRow += "\tx" + std::to_string(language);
    std::string tooManyRows;
    for (int id = 0; id < LangText::kTableIds + 5; ++id)
        tooManyRows += "r" + std::to_string(id) + "\n";
    std::string garbage;
    for (int i = 0; i < 4000; ++i)
        garbage += char(eng::random::range(0, 255));

    // Columns: what the case is, the unscrambled content, the texts expected of id 0 in
    // languages 0 and 29, a probe id and its text in language 0, a part of the log line.
    const struct
    {
        const char* what;
        std::string content;
        std::string first, last;
        int probe;
        std::string probeText;
        const char* log;
    } cases[] = {
        {"empty", "", "", "", 1, "", "too short"},
        {"two bytes", "ab", "", "", 1, "", "too short"},
        {"only the mark", bom, "", "", 1, "", "no complete row"},
        {"no mark", "plain\n", "plain", "", 1, "", "no byte-order mark"},
        {"cut inside a row", bom + fullRow + "\nsecond\tro", "a", "x29", 1, "", "without a line feed"},
        {"short row", bom + "only two\tfields\n", "only two", "", 1, "", "fewer than 30 fields"},
        {"extra fields", bom + fullRow + "\tx30\tx31\n", "a", "x29", 1, "", "beyond 30 languages"},
        {"extra rows", bom + tooManyRows, "r0", "", 749, "r749", "beyond the 750"},
        {"bad UTF-8", bom + "\xC3\x28\tok\nnext\n", "", "", 1, "next", "not UTF-8"},
        {"overlong UTF-8", bom + "\xC0\xAF\tok\nnext\n", "", "", 1, "next", "not UTF-8"},
        {"encoded surrogate", bom + "\xED\xA0\x80\tok\nnext\n", "", "", 1, "next", "not UTF-8"},
        {"garbage", garbage, "", "", 1, "", "LangText"},
    };
    useTempRoot();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> scrambled = langpack::scramble(c.content);
        writeRaw("hit.csv", std::string(scrambled.begin(), scrambled.end()));
        LangText::readLanguageTable();
        LangText::setLanguageIndex(0);
        if (std::string(c.what) != "garbage")
        {
            EXPECT_EQ(LangText::getStringById(0), c.first);
            EXPECT_EQ(LangText::getStringById(c.probe), c.probeText);
            LangText::setLanguageIndex(29);
            EXPECT_EQ(LangText::getStringById(0), c.last);
        }
        else
            for (int id = 0; id < LangText::kTableIds; ++id)
                EXPECT_TRUE(LangText::getStringById(id).size() < garbage.size());
        EXPECT_TRUE(logContains(c.log)) << (logLines().empty() ? "no log" : logLines().back());
    }
}

TEST_F(LangTest, MissingTableReadsEmpty)
{
    useTempRoot();
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "");
    EXPECT_TRUE(logContains("language table 'alone/hit.csv' is missing"));
}

TEST_F(LangTest, FeatureFileIsReadOnceAndReplacedWhole)
{
    useTempRoot();
    packFile("hit_farm.csv", "@rows 200\n0\tbarn\n5\tfarm only\n");
    packFile("hit_merge.csv", "@rows 200\n0\tboard\n");

    EXPECT_EQ(LangText::getText("hit_farm.csv", 0), "barn");
    // A second ask of the same file reads the held texts, not the file.
    removeFile("hit_farm.csv");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 5), "farm only");
    EXPECT_EQ(LangText::lastLangFile(), "hit_farm.csv");

    // A new file replaces every text: its missing row 5 does not show the farm's text.
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 5), "");
    EXPECT_EQ(LangText::lastLangFile(), "hit_merge.csv");
}

// The map's icons ask for several feature files in turn: each return to one reads its bytes
// again, so a changed file shows its new texts while the others keep theirs.
TEST_F(LangTest, GoingBackToAFeatureFileReadsWhatItHoldsNow)
{
    useTempRoot();
    packFile("hit_farm.csv", "@rows 200\n0\tbarn\n");
    packFile("hit_merge.csv", "@rows 200\n0\tboard\n");
    packFile("hit_bingo.csv", "@rows 200\n0\tball\n");
    packFile("hit_jigsaw.csv", "@rows 200\n0\tpiece\n");

    EXPECT_EQ(LangText::getText("hit_farm.csv", 0), "barn");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");
    packFile("hit_farm.csv", "@rows 200\n0\tstable\n1\thay\n");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 0), "stable");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 1), "hay");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");
    // More files than are kept: each still shows its own texts only.
    for (const char* file : {"hit_bingo.csv", "hit_jigsaw.csv", "hit_farm.csv", "hit_merge.csv"})
        LangText::getText(file, 0);
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 0), "ball");
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 1), "");
    EXPECT_EQ(LangText::getText("hit_jigsaw.csv", 0), "piece");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 1), "hay");
}

TEST_F(LangTest, MissingFeatureFileGivesEmptyTextsAndIsNotHeld)
{
    useTempRoot();
    packFile("hit_merge.csv", "@rows 200\n0\tboard\n");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");

    EXPECT_EQ(LangText::getText("hit_bingo.csv", 0), "");
    EXPECT_EQ(LangText::lastLangFile(), "");
    EXPECT_TRUE(logContains("'alone/hit_bingo.csv' is missing"));

    // Not held as read: once the file is there it is read.
    packFile("hit_bingo.csv", "@rows 200\n0\tball\n");
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 0), "ball");
    // The file that lost its texts reads again too.
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");
}

// A label whose text the build lacks shows nothing: each such text asked for is noted once, in
// the order first asked, whatever the language; ids outside a table and missing files keep their
// own log lines instead.
TEST_F(LangTest, TextsAskedForWithoutATextAreNotedOnce)
{
    using Empty = LangText::EmptyText;
    useTempRoot();
    packFile("hit.csv", "@rows 750\n0\tPlay\n");
    packFile("hit_farm.csv", "@rows 200\n0\tbarn\n");
    LangText::readLanguageTable();

    EXPECT_EQ(LangText::getStringById(0), "Play");
    LangText::setLanguageIndex(7);
    EXPECT_EQ(LangText::getStringById(0), "Play"); // English stands in: not empty
    EXPECT_EQ(LangText::getStringById(5), "");     // no row
    EXPECT_EQ(LangText::getText("hit_farm.csv", 9), "");
    LangText::setLanguageIndex(0);
    EXPECT_EQ(LangText::getStringById(5), "");
    EXPECT_EQ(LangText::getStringById(750), "");
    EXPECT_EQ(LangText::getText("hit_farm.csv", 200), "");
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 1), "");

    const std::vector<Empty> expected = {{"hit.csv", 5}, {"hit_farm.csv", 9}};
    EXPECT_EQ(LangText::emptyTextsAsked(), expected);
    EXPECT_TRUE(logContains("LangText: text 5 of 'hit.csv' is empty"));
    EXPECT_EQ(LangText::getStringById(5), ""); // asked again: still one note
    EXPECT_EQ(LangText::emptyTextsAsked().size(), 2u);
    LangText::reset();
    EXPECT_TRUE(LangText::emptyTextsAsked().empty());
}

TEST(LangTextPicker, PositionsAreAPermutationWithItsInverse)
{
    std::set<int> slots;
    for (int language = 0; language < LangText::kLanguages; ++language)
    {
        const int slot = LangText::slotOfLanguage(language);
        slots.insert(slot);
        EXPECT_EQ(LangText::languageAtSlot(slot), language);
    }
    EXPECT_EQ(slots.size(), size_t(LangText::kLanguages));
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), LangText::kLanguages - 1);

    EXPECT_EQ(LangText::slotOfLanguage(11), 24);
    EXPECT_EQ(LangText::languageAtSlot(11), 21);
    EXPECT_EQ(LangText::languageAtSlot(0), 0);
    EXPECT_EQ(LangText::languageAtSlot(30), 0);
    EXPECT_EQ(LangText::slotOfLanguage(-1), 0);
}

TEST(LangTextWrap, BreaksIntoTheAskedLines)
{
    // Columns: text, lines, language, result.
    const struct
    {
        const char* text;
        int lines, language;
        const char* wrapped;
    } cases[] = {
        {"one two three", 2, 0, "one two \nthree"},
        {"one two three", 3, 0, "one \ntwo \nthree"},
        {"one  two", 1, 0, "one  two"},
        {"  lead word", 2, 0, "  lead \nword"},
        {"one", 3, 0, "one\n\n"},
        {"", 2, 0, ""},
        {"abcde", 2, 0, "abcde\n"},
        {"abcde", 2, 4, "abc\nde"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97", 2, 11, "\xE4\xBD\xA0\xE5\xA5\xBD\n\xE5\x90\x97"},
        {"\xC3\x28", 2, 4, ""},
        {"one two", 0, 0, "one two"},
        {"one two", -2, 4, "one two"},
        // A line break the text holds is the writer's: it stays, and the lines still wanted go
        // to the paragraph with the most pieces a line.
        {"Buy this pack\nnow!", 2, 0, "Buy this pack\nnow!"},
        {"one two\nthree four five six", 3, 0, "one two\nthree four \nfive six"},
        {"a\nb\nc", 2, 0, "a\nb\nc"},
        {"ab\ncdef", 3, 4, "ab\ncd\nef"},
        {"one\n", 3, 0, "one\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.lines));
        EXPECT_EQ(LangText::wrapTextLines(c.text, c.lines, c.language), c.wrapped);
    }
}

TEST(LangTextNumbers, ThousandsSeparators)
{
    // Columns: number, text.
    const struct
    {
        int n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {123, "123"},
        {1234, "1,234"},
        {1234567, "1,234,567"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {2147483647, "2,147,483,647"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LangText::formatThousands(c.n), c.text) << c.n;
    EXPECT_EQ(LangText::formatThousandsText("1234567"), "1,234,567");
    EXPECT_EQ(LangText::formatThousandsText("-123"), "-123");
    EXPECT_EQ(LangText::formatThousandsText(""), "");
}

TEST(LangTextFonts, FontByLanguageAndText)
{
    EXPECT_EQ(LangText::fontOfLanguage(11), "file/modifier11.ttf");
    EXPECT_EQ(LangText::fontOfLanguage(29), "file/modifier29.ttf");
    EXPECT_EQ(LangText::fontOfLanguage(0), "file/modifierall_west.ttf");
    EXPECT_EQ(LangText::fontOfLanguage(12), "file/modifierall_west.ttf");
    EXPECT_TRUE(LangText::wrapsByCharacter(28));
    EXPECT_FALSE(LangText::wrapsByCharacter(29));
}
