// Language files left alone for longer than the file clock's margin are not read again, and every
// change to one is still seen, however it is made: rewritten at once to the same size, rewritten
// and back-dated, or renamed over.

#include "src/core/LangText.h"

#include "engine/storage/ResourceFile.h"
#include "tests/core/LangTestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

using lang_test::LangTest;

namespace
{

std::string tableSource(const std::string& rows)
{
    return "@rows 750\n" + rows;
}

std::string featureSource(const std::string& rows)
{
    return "@rows 200\n" + rows;
}

std::string pathOf(const std::string& name)
{
    return eng::Resources::shared().fullPath(std::string(LangText::kFolder) + name);
}

timespec modifiedTime(const std::string& name)
{
    struct stat info = {};
    EXPECT_EQ(::stat(pathOf(name).c_str(), &info), 0) << name;
    return info.st_mtim;
}

// Sets a file's modified and accessed times; its change time becomes now.
void backDate(const std::string& name, const timespec& when)
{
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, pathOf(name).c_str(), times, 0), 0) << name;
}

} // namespace

TEST_F(LangTest, FilesOlderThanTheClockMarginKeepTheirTextsAndShowEveryChange)
{
    useTempRoot();
    packFile("hit.csv", tableSource("0\tPlay\tSpiel\n"));
    packFile("hit_farm.csv", featureSource("0\tbarn\n"));
    packFile("hit_merge.csv", featureSource("0\tboard\n"));
    packFile("hit_bingo.csv", featureSource("0\tball\n"));
    // Same size and modified time as hit_bingo.csv: only its inode and change time tell it apart.
    packFile("hit_bingo.next", featureSource("0\tbell\n"));
    backDate("hit_bingo.next", modifiedTime("hit_bingo.csv"));
    packFile("hit_jigsaw.csv", featureSource("0\tpiece\n1\tedge\n"));
    packFile("hit_wheel.csv", featureSource("0\tspin\n"));
    std::this_thread::sleep_for(std::chrono::nanoseconds(eng::FileStamp::kMarginNs) + std::chrono::milliseconds(200));

    // Untouched: read again, the table keeps its texts in every language.
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Play");
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Play");
    LangText::setLanguageIndex(1);
    EXPECT_EQ(LangText::getStringById(0), "Spiel");
    LangText::setLanguageIndex(0);

    // Rewritten at once to the same size.
    packFile("hit.csv", tableSource("0\tStop\tHalt!\n"));
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Stop");

    // Each feature file read while held, changed, then gone back to.
    EXPECT_EQ(LangText::getText("hit_farm.csv", 0), "barn");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "board");
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 0), "ball");
    packFile("hit_farm.csv", featureSource("0\tcorn\n"));
    const timespec mergeWritten = modifiedTime("hit_merge.csv");
    packFile("hit_merge.csv", featureSource("0\tbeard\n"));
    backDate("hit_merge.csv", mergeWritten);
    std::filesystem::rename(pathOf("hit_bingo.next"), pathOf("hit_bingo.csv"));
    EXPECT_EQ(LangText::getText("hit_farm.csv", 0), "corn");
    EXPECT_EQ(LangText::getText("hit_merge.csv", 0), "beard");
    EXPECT_EQ(LangText::getText("hit_bingo.csv", 0), "bell");

    // Untouched feature files taken in turn: one is held at a time, each showing its own texts.
    for (int turn = 0; turn < 3; ++turn)
    {
        EXPECT_EQ(LangText::getText("hit_jigsaw.csv", 1), "edge");
        EXPECT_EQ(LangText::getText("hit_wheel.csv", 0), "spin");
        EXPECT_EQ(LangText::getText("hit_wheel.csv", 1), "");
        EXPECT_EQ(LangText::lastLangFile(), "hit_wheel.csv");
    }
}

// A modified time set far back does not make a file just written count as old.
TEST_F(LangTest, BackDatedNewFileShowsARewriteAtOnce)
{
    useTempRoot();
    const timespec hourAgo = {::time(nullptr) - 3600, 0};
    packFile("hit.csv", tableSource("0\tPlay\n"));
    backDate("hit.csv", hourAgo);
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Play");
    packFile("hit.csv", tableSource("0\tStop\n"));
    backDate("hit.csv", hourAgo);
    LangText::readLanguageTable();
    EXPECT_EQ(LangText::getStringById(0), "Stop");
}
