// Missing art through the real nodes: each missing file is logged once, at the info level unless
// verbose, and counted by kind; the summary line counts them.

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "tests/engine/scene/RenderTestSupport.h"

#include <string>
#include <utility>
#include <vector>

using namespace eng;

namespace
{

class MissingArtTest : public render_test::RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        setLogSink([this](LogLevel level, std::string_view text) { lines_.emplace_back(level, std::string(text)); });
    }
    void TearDown() override
    {
        setMissingArtVerbose(false);
        RenderTest::TearDown();
    }
    /// The levels of the lines that name the file.
    std::vector<LogLevel> levelsOf(const std::string& file) const
    {
        std::vector<LogLevel> levels;
        for (const auto& [level, text] : lines_)
            if (text.find(file) != std::string::npos)
                levels.push_back(level);
        return levels;
    }
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

int counted(ArtKind kind)
{
    return missingArtCount(kind);
}

} // namespace

TEST_F(MissingArtTest, EachMissingFileIsOneInfoLineCountedByItsKind)
{
    const int pictures = counted(ArtKind::Picture), skeletons = counted(ArtKind::Skeleton),
              particles = counted(ArtKind::Particles), fonts = counted(ArtKind::Font);
    for (int k = 0; k < 2; ++k) // the second round of the same files logs and counts nothing
    {
        FrameAtlas::instance().frame("art_test/missing_frame.png");
        FrameAtlas::instance().picture("art_test/missing_picture.png");
        Skeleton::create("art_test/missing.skel", "art_test/missing.atlas");
        Particles::create("art_test/missing.plist");
        Label::createWithTtf("x", "art_test/missing.ttf", 20.0f);
    }
    EXPECT_EQ(counted(ArtKind::Picture) - pictures, 2);
    EXPECT_EQ(counted(ArtKind::Skeleton) - skeletons, 2); // the skeleton and its atlas
    EXPECT_EQ(counted(ArtKind::Particles) - particles, 1);
    EXPECT_EQ(counted(ArtKind::Font) - fonts, 1);
    for (const char* file :
         {"missing_frame.png", "missing_picture.png", "missing.skel", "missing.atlas", "missing.plist", "missing.ttf"})
        EXPECT_EQ(levelsOf(file), std::vector<LogLevel>{LogLevel::Info}) << file;

    // Verbose: a new missing file is a warning line, still once.
    setMissingArtVerbose(true);
    FrameAtlas::instance().picture("art_test/verbose_picture.png");
    FrameAtlas::instance().picture("art_test/verbose_picture.png");
    EXPECT_EQ(levelsOf("verbose_picture.png"), std::vector<LogLevel>{LogLevel::Warn});
    EXPECT_EQ(counted(ArtKind::Picture) - pictures, 3);
}

TEST(MissingArtSummaryTest, CountsEveryKindWithItsOwnWord)
{
    struct Case
    {
        int counts[kArtKinds];
        int placeholders; // layout nodes made as placeholders
        const char* summary;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0, ""},
        {{1, 0, 0, 0, 0}, 0, "1 art file is not in this build (1 picture); stand-ins are shown"},
        {{56, 21, 6, 2, 1},
         0,
         "86 art files are not in this build (56 pictures, 21 sounds, 6 skeletons, 2 particle files, 1 font); "
         "stand-ins are shown"},
        {{0, 1, 0, 1, 2},
         0,
         "4 art files are not in this build (1 sound, 1 particle file, 2 fonts); stand-ins are shown"},
        {{2, 0, 0, 0, 0},
         45,
         "2 art files are not in this build (2 pictures); stand-ins are shown; 45 layout nodes are placeholders"},
        {{0, 0, 0, 0, 0}, 1, "1 layout node is a placeholder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(missingArtSummary(c.counts, c.placeholders), c.summary);
}
