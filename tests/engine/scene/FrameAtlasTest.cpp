// The frame sheet reader and the FrameAtlas: sheets, frames, masks, sequences and pictures.

#include "engine/scene/FrameAtlas.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

using FrameAtlasTest = RenderTest;

constexpr std::string_view kSheet = "# the card table's pieces\n"
                                    "texture table/pieces.png\n"
                                    "frame card/back.png 0 0 100 140\n"
                                    "frame card/glow.png 100 0 60 40 rotated size 80 50\n"
                                    "mask card/glow.png 2 2 F0 8F\n"
                                    "sequence shine 0.1 card/back.png card/glow.png\n";

// A PNG file's first 24 bytes: signature and IHDR with the given size.
std::string pngHeader(uint32_t w, uint32_t h)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((v >> shift) & 0xff);
    bytes += std::string(5, '\0');
    return bytes;
}

/// A JPEG's start: its marker, an application segment, a quantisation table and the frame header
/// of a w x h picture (what the size is read from), then the start of its scan.
std::string jpegHeader(uint32_t w, uint32_t h)
{
    std::string bytes("\xFF\xD8", 2);
    bytes += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    bytes += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x10');
    bytes += std::string("\xFF\xFF\xC0\x00\x11\x08", 6) + char(h >> 8) + char(h & 0xff) + char(w >> 8) +
             char(w & 0xff) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    bytes += std::string("\xFF\xDA\x00\x0C", 4);
    return bytes;
}

} // namespace

TEST_F(FrameAtlasTest, SheetGivesFramesMasksAndSequences)
{
    FrameAtlas& atlas = FrameAtlas::instance();
    EXPECT_EQ(atlas.addSheetText("pieces.plist", kSheet), 0);

    const SpriteFrame* back = atlas.findFrame("card/back.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->texture, "table/pieces.png");
    EXPECT_EQ(back->sheet, "pieces.plist");
    EXPECT_EQ(back->size, Size(100, 140));
    EXPECT_FALSE(back->rotated);
    EXPECT_EQ(back->mask, nullptr);

    const SpriteFrame* glow = atlas.findFrame("card/glow.png");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->rotated);
    EXPECT_EQ(glow->rect, Rect(100, 0, 60, 40));
    EXPECT_EQ(glow->size, Size(80, 50));
    ASSERT_NE(glow->mask, nullptr);
    // Rows from the top: "F0" over "8F"; a point is sampled y up.
    EXPECT_EQ(glow->mask->sample({10, 40}, glow->size), 255);
    EXPECT_EQ(glow->mask->sample({70, 40}, glow->size), 0);
    EXPECT_EQ(glow->mask->sample({10, 10}, glow->size), 8 * 17);
    EXPECT_EQ(glow->mask->sample({80, 0}, glow->size), 255); // the far edge is the last cell
    EXPECT_EQ(glow->mask->sample({81, 0}, glow->size), 0);

    const FrameSequence* shine = atlas.sequence("shine");
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->frames, (std::vector<std::string>{"card/back.png", "card/glow.png"}));
    EXPECT_FLOAT_EQ(shine->delay, 0.1f);
    EXPECT_NEAR(shine->duration(), 0.2, 1e-6);
}

TEST_F(FrameAtlasTest, DamagedLinesAreLoggedWithTheirLineAndTheRestIsRead)
{
    const std::string text = "frame ok/a.png 0 0 10 10\n"
                             "frame bad/size.png 0 0 ten 10\n" // 2: not a number
                             "frame bad/short.png 0 0\n"       // 3: fields missing
                             "\n"
                             "mask ok/a.png 3 1 FF\n"             // 5: row too short
                             "mask ghost.png 1 1 F\n"             // 6: no such frame
                             "mask ok/a.png 1 2 F G\n"            // 7: not hex
                             "sequence s 0 ok/a.png\n"            // 8: delay 0
                             "bogus entry\n"                      // 9: unknown
                             "frame bad/neg.png 0 0 -4 10\n"      // 10: negative
                             "frame bad/opt.png 0 0 4 4 size 2\n" // 11: size needs two numbers
                             "frame ok/b.png\t1 2 3 4\r\n"        // tabs and CRLF are fine
                             "mask ok/b.png 1 1 8\n"
                             "sequence run 0.05 ok/a.png ok/b.png ok/a.png";
    FrameAtlas& atlas = FrameAtlas::instance();
    EXPECT_EQ(atlas.addSheetText("damaged.plist", text), 9);
    for (int line : {2, 3, 5, 6, 7, 8, 9, 10, 11})
    {
        SCOPED_TRACE(line);
        EXPECT_TRUE(logContains("damaged.plist:" + std::to_string(line) + ":"));
    }
    EXPECT_TRUE(atlas.hasFrame("ok/a.png"));
    EXPECT_EQ(atlas.findFrame("ok/a.png")->mask, nullptr);
    ASSERT_TRUE(atlas.hasFrame("ok/b.png"));
    EXPECT_EQ(atlas.findFrame("ok/b.png")->size, Size(3, 4));
    EXPECT_EQ(atlas.findFrame("ok/b.png")->mask->at(0, 0), 8 * 17);
    EXPECT_EQ(atlas.frameCount(), 2u);
    ASSERT_NE(atlas.sequence("run"), nullptr);
    EXPECT_EQ(atlas.sequence("run")->frames.size(), 3u);
    EXPECT_FALSE(atlas.hasSequence("s"));
    // The default texture is the sheet's name with ".png".
    EXPECT_EQ(atlas.findFrame("ok/a.png")->texture, "damaged.png");
}

TEST_F(FrameAtlasTest, MissingSheetAndFramesAreLoggedOnceAndGetTheDefaultSize)
{
    FrameAtlas& atlas = FrameAtlas::instance();
    EXPECT_FALSE(atlas.addSheet("missing_sheet_once.plist"));
    EXPECT_FALSE(atlas.addSheet("missing_sheet_once.plist"));
    EXPECT_EQ(logCount("missing_sheet_once.plist"), 1);
    EXPECT_FALSE(atlas.hasSheet("missing_sheet_once.plist"));

    for (int i = 0; i < 3; ++i)
    {
        const SpriteFrame f = atlas.frame("device/buttons/nowhere_once.png");
        EXPECT_TRUE(f.missing);
        EXPECT_EQ(f.name, "device/buttons/nowhere_once.png");
        EXPECT_EQ(f.size, FrameAtlas::kDefaultSize);
    }
    EXPECT_EQ(logCount("nowhere_once.png"), 1);
    EXPECT_EQ(atlas.sequence("no_such_sequence_once"), nullptr);
    EXPECT_EQ(atlas.sequence("no_such_sequence_once"), nullptr);
    EXPECT_EQ(logCount("no_such_sequence_once"), 1);
}

TEST_F(FrameAtlasTest, SheetFileIsReadOnceAndRemovingItKeepsFramesReplacedSince)
{
    writeFile("sheets/one.plist", "frame shared.png 0 0 10 10\nframe own.png 0 0 20 20\nsequence seq 0.5 own.png\n");
    writeFile("sheets/two.plist", "frame shared.png 0 0 30 30\n");
    FrameAtlas& atlas = FrameAtlas::instance();
    ASSERT_TRUE(atlas.addSheet("sheets/one.plist"));
    ASSERT_TRUE(atlas.addSheet("sheets/two.plist"));
    EXPECT_EQ(atlas.findFrame("shared.png")->size, Size(30, 30));

    // Added again: not read again, so the file's new content does not show.
    writeFile("sheets/one.plist", "frame own.png 0 0 99 99\n");
    EXPECT_TRUE(atlas.addSheet("sheets/one.plist"));
    EXPECT_EQ(atlas.findFrame("own.png")->size, Size(20, 20));

    atlas.removeSheet("sheets/one.plist");
    EXPECT_FALSE(atlas.hasFrame("own.png"));
    EXPECT_FALSE(atlas.hasSequence("seq"));
    ASSERT_TRUE(atlas.hasFrame("shared.png"));
    EXPECT_EQ(atlas.findFrame("shared.png")->sheet, "sheets/two.plist");
}

TEST_F(FrameAtlasTest, LoosePicturesReadTheirSizeFromThePngOrJpegHeader)
{
    writeFile("pictures/icon.png", pngHeader(120, 45));
    writeFile("pictures/broken.png", "not a picture at all, but long enough");
    FrameAtlas& atlas = FrameAtlas::instance();

    const SpriteFrame icon = atlas.picture("pictures/icon.png");
    EXPECT_FALSE(icon.missing);
    EXPECT_EQ(icon.size, Size(120, 45));

    const SpriteFrame broken = atlas.picture("pictures/broken.png");
    EXPECT_FALSE(broken.missing);
    EXPECT_EQ(broken.size, FrameAtlas::kDefaultSize);
    EXPECT_TRUE(logContains("pictures/broken.png"));

    const SpriteFrame gone = atlas.picture("pictures/gone_once.png");
    atlas.picture("pictures/gone_once.png");
    EXPECT_TRUE(gone.missing);
    EXPECT_EQ(gone.size, FrameAtlas::kDefaultSize);
    EXPECT_EQ(logCount("gone_once.png"), 1);

    // A JPEG's size is read from its frame header; one whose scan starts before any gets the
    // default size and a log line.
    writeFile("pictures/ground.jpg", jpegHeader(1356, 768));
    std::string headless = jpegHeader(1356, 768);
    headless.erase(headless.find("\xFF\xFF\xC0"), 20);
    writeFile("pictures/headless.jpg", headless);
    EXPECT_EQ(atlas.picture("pictures/ground.jpg").size, Size(1356, 768));
    EXPECT_EQ(atlas.picture("pictures/headless.jpg").size, FrameAtlas::kDefaultSize);
    EXPECT_TRUE(logContains("pictures/headless.jpg"));

    // A frame of the same name wins over the file.
    atlas.addFrame("pictures/icon.png", {7, 8});
    EXPECT_EQ(atlas.picture("pictures/icon.png").size, Size(7, 8));
}
