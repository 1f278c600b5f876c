#include "engine/storage/Resources.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using eng::LogLevel;
using eng::Resources;
using storage_test::LogCapture;
using storage_test::TempDir;
using storage_test::writeFile;

namespace fs = std::filesystem;

namespace
{

// root/                      second/
//   top.txt                    a/x.txt "second a"
//   a/x.txt "from a"           b/only-second.txt
//   b/x.txt "from b"         outside/secret.txt
//   b/bytes.bin (with NULs)
//   a/up.txt -> ../../outside/secret.txt
//   out -> ../outside          in -> a
class ResourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* d : {"root/a", "root/b", "second/a", "second/b", "outside"})
            fs::create_directories(dir.path() / d);
        writeFile(dir.file("root/top.txt"), "top");
        writeFile(dir.file("root/a/x.txt"), "from a");
        writeFile(dir.file("root/b/x.txt"), "from b");
        writeFile(dir.file("root/b/bytes.bin"), std::string("\x01\x00\xff\x00", 4));
        writeFile(dir.file("second/a/x.txt"), "second a");
        writeFile(dir.file("second/b/only-second.txt"), "only second");
        writeFile(dir.file("outside/secret.txt"), "secret");
        fs::create_symlink("../../outside/secret.txt", dir.path() / "root/a/up.txt");
        fs::create_directory_symlink("../outside", dir.path() / "root/out");
        fs::create_directory_symlink("a", dir.path() / "root/in");
        resources.setRoots({dir.file("root")});
    }

    TempDir dir;
    Resources resources;
};

} // namespace

TEST_F(ResourcesTest, SearchPathsAreTriedInOrder)
{
    EXPECT_EQ(resources.readText("top.txt"), "top"); // the root itself by default
    EXPECT_EQ(resources.readText("a/x.txt"), "from a");

    resources.setSearchPaths({"a", "b"});
    EXPECT_EQ(resources.readText("x.txt"), "from a");
    EXPECT_EQ(resources.readBytes("bytes.bin"), (std::vector<uint8_t>{1, 0, 255, 0}));
    EXPECT_FALSE(resources.exists("top.txt")); // "" is no longer searched

    resources.setSearchPaths({"b/", "./a"});
    EXPECT_EQ(resources.searchPaths(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(resources.readText("x.txt"), "from b");
    EXPECT_EQ(resources.fullPath("x.txt"), fs::canonical(dir.path() / "root/b/x.txt").string());

    resources.addSearchPath("");
    EXPECT_EQ(resources.readText("top.txt"), "top");
    EXPECT_EQ(resources.readText("in/x.txt"), "from a"); // a link that stays inside is fine
    EXPECT_EQ(resources.readText("a/../top.txt"), "top");
}

TEST_F(ResourcesTest, EachSearchPathIsTriedInEveryRootBeforeTheNext)
{
    resources.addRoot(dir.file("second"));
    resources.setSearchPaths({"b", "a"});
    EXPECT_EQ(resources.readText("x.txt"), "from b");
    EXPECT_EQ(resources.readText("only-second.txt"), "only second");
    resources.setSearchPaths({"a", "b"});
    EXPECT_EQ(resources.readText("x.txt"), "from a"); // the first root wins within a search path
    resources.setRoots({dir.file("second"), dir.file("root")});
    EXPECT_EQ(resources.readText("x.txt"), "second a");

    resources.clear();
    EXPECT_TRUE(resources.roots().empty());
    EXPECT_EQ(resources.searchPaths(), (std::vector<std::string>{""}));
    EXPECT_FALSE(resources.exists("top.txt"));
}

TEST_F(ResourcesTest, MissingFilesReadEmpty)
{
    LogCapture log;
    EXPECT_EQ(resources.fullPath("nope.txt"), "");
    EXPECT_FALSE(resources.exists("nope.txt"));
    EXPECT_FALSE(resources.exists("a")); // a directory is not a file
    EXPECT_EQ(resources.readText("nope.txt"), "");
    EXPECT_TRUE(resources.readBytes("nope.txt").empty());
    EXPECT_TRUE(log.has(LogLevel::Warn, {"nope.txt", "not found"}));
    EXPECT_EQ(resources.readText("a/x.txt"), "from a");
}

TEST_F(ResourcesTest, NamesLeavingTheRootsAreRefused)
{
    const std::string secret = dir.file("outside/secret.txt");
    const std::string names[] = {
        "../outside/secret.txt",
        "a/../../outside/secret.txt",
        secret,           // absolute
        "out/secret.txt", // through a linked directory
        "a/up.txt",       // a linked file
        "",
        std::string("a/x.txt\0", 8),
    };
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(resources.fullPath(name), "");
        EXPECT_EQ(resources.readText(name), "");
        EXPECT_TRUE(resources.readBytes(name).empty());
        EXPECT_TRUE(log.has(LogLevel::Warn, {"refused"}));
    }

    LogCapture log;
    resources.addSearchPath("../outside");
    resources.addSearchPath(dir.file("outside"));
    EXPECT_EQ(resources.searchPaths(), (std::vector<std::string>{""}));
    EXPECT_TRUE(log.has(LogLevel::Warn, {"../outside", "refused"}));
    EXPECT_EQ(resources.readText("secret.txt"), "");

    resources.addRoot(dir.file("no-such-dir"));
    EXPECT_EQ(resources.roots().size(), 1u);
    EXPECT_TRUE(log.has(LogLevel::Warn, {"no-such-dir"}));
}

// A kept stamp proves a file unchanged only when the file opened now is the same one, of the same
// size and times, and the kept change time was older than the margin when it was taken.
TEST_F(ResourcesTest, StampsProveAFileUnchangedOnlyPastTheClockMargin)
{
    using eng::FileStamp;
    const FileStamp first = resources.open("top.txt").stamp();
    const FileStamp now = resources.open("top.txt").stamp();
    ASSERT_NE(first.changedNs, 0);
    ASSERT_GT(now.takenNs, 0);
    // Taken when the file's change time was that much old.
    const auto takenAfter = [&](int64_t age)
    {
        FileStamp kept = first;
        kept.takenNs = kept.changedNs + age;
        return kept;
    };
    const FileStamp old = takenAfter(FileStamp::kMarginNs + 1);
    EXPECT_TRUE(now.unchangedSince(old));
    EXPECT_FALSE(now.unchangedSince(first)) << "a file just written proves nothing";
    EXPECT_FALSE(now.unchangedSince(takenAfter(FileStamp::kMarginNs)));

    struct Case
    {
        const char* what;
        void (*change)(FileStamp&);
    };
    const Case cases[] = {
        {"another device", [](FileStamp& s) { ++s.device; }},
        {"another inode", [](FileStamp& s) { ++s.inode; }},
        {"another size", [](FileStamp& s) { ++s.size; }},
        {"another modified time", [](FileStamp& s) { ++s.modifiedNs; }},
        {"another change time", [](FileStamp& s) { --s.changedNs; }},
    };
    for (const Case& c : cases)
    {
        FileStamp kept = old;
        c.change(kept);
        EXPECT_FALSE(now.unchangedSince(kept)) << c.what;
    }
    // A time of zero proves nothing, even on both sides.
    for (int64_t FileStamp::*time : {&FileStamp::modifiedNs, &FileStamp::changedNs, &FileStamp::takenNs})
    {
        FileStamp kept = old, again = now;
        kept.*time = 0;
        again.*time = 0;
        EXPECT_FALSE(again.unchangedSince(kept));
    }
    EXPECT_FALSE(now.unchangedSince(resources.open("a/x.txt").stamp()));
    EXPECT_EQ(resources.open("nope.txt").stamp(), FileStamp{});

    // Found, then opened: the same stamp but for its taking.
    eng::ResourceFile file = resources.open("top.txt");
    const FileStamp found = file.stamp();
    EXPECT_EQ(file.size(), 3u);
    FileStamp opened = file.stamp();
    EXPECT_GE(opened.takenNs, found.takenNs);
    opened.takenNs = found.takenNs;
    EXPECT_EQ(opened, found);
}
