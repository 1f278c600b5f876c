#pragma once
// The process-wide cache of named sprite frames and named frame sequences.
//
// Frames come from frame sheets added by file name, from loose picture files, or are
// registered in code. A frame sheet is a text file of our own, one entry a line, fields
// separated by spaces or tabs ('#' starts a comment line):
//
//   texture <file>                                  the picture the frames are cut from
//                                                   (default: the sheet name with ".png")
//   frame <name> <x> <y> <w> <h> [rotated] [size <W> <H>]
//                                                   a frame: its rectangle in the texture, w×h
//                                                   as shown; "rotated" when it is stored turned
//                                                   by 90 degrees; "size" the untrimmed size
//                                                   (the content size; default w×h)
//   mask <name> <cols> <rows> <row> ... <row>       an alpha mask for the frame <name> of this
//                                                   sheet, rows from the top, each row <cols> hex
//                                                   digits; digit d is alpha d × 17, stretched
//                                                   over the frame
//   sequence <name> <delay> <frame> ... <frame>     a named frame sequence, delay in seconds
//
// A damaged line is logged with its line number and skipped; the rest of the sheet is read.
// A missing sheet, frame or picture is logged once and reads with the default size.

#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// Per-pixel alpha of a picture, for hit tests that ignore its transparent parts.
struct AlphaMask
{
    int width = 0;
    int height = 0;
    /// Row-major, the top row first.
    std::vector<uint8_t> alpha;

    /// 0 outside the mask.
    uint8_t at(int column, int rowFromTop) const;
    /// The alpha at a point of a picture of the given size, y up (0 is the bottom edge);
    /// 0 outside the picture.
    uint8_t sample(Vec2 point, Size pictureSize) const;
};

struct SpriteFrame
{
    std::string name;
    /// The sheet the frame came from; empty for loose pictures and frames made in code.
    std::string sheet;
    std::string texture;
    /// The frame's rectangle in its texture.
    Rect rect;
    /// The content size of a sprite that shows the frame.
    Size size;
    bool rotated = false;
    /// Not found anywhere: a stand-in of the default size.
    bool missing = false;
    std::shared_ptr<const AlphaMask> mask;
};

/// A named list of frames shown one after another.
struct FrameSequence
{
    static constexpr int kForever = -1;

    std::vector<std::string> frames;
    /// Seconds each frame is shown.
    float delay = 0;
    /// How often the list is played (1: once; kForever: until stopped).
    int loops = 1;
    /// Whether the sprite gets its original frame back at the end.
    bool restoreOriginal = false;
    /// Seconds for all loops; negative when it plays forever.
    double duration() const
    {
        if (loops < 0)
            return -1;
        return double(delay) * double(frames.size()) * double(loops < 1 ? 1 : loops);
    }
};

/// What one frame sheet holds, read without touching the atlas (the atlas and the fuzzer use it).
struct FrameSheet
{
    struct Problem
    {
        int line = 0;
        std::string reason;
    };
    std::string texture;
    std::vector<SpriteFrame> frames;
    std::vector<std::pair<std::string, FrameSequence>> sequences;
    /// Damaged lines, in file order; their entries are left out.
    std::vector<Problem> problems;
};

/// Reads a frame sheet's text (format above). Never fails: damaged lines become problems.
FrameSheet readFrameSheet(std::string_view sheetName, std::string_view text);

class FrameAtlas
{
public:
    static constexpr Size kDefaultSize{64, 64};

    static FrameAtlas& instance();

    /// Reads a frame sheet through Resources and adds its frames (replacing frames of the same
    /// name). A sheet already added is not read again. False when the file is missing (logged
    /// once).
    bool addSheet(std::string_view fileName);
    /// Adds a sheet from its text, replacing an earlier sheet of that name; sheetName is what
    /// hasSheet and removeSheet know it by. Damaged lines are logged with their line number and
    /// skipped. Returns the number of damaged lines.
    int addSheetText(std::string_view sheetName, std::string_view text);
    bool hasSheet(std::string_view fileName) const;
    /// Drops the sheet's frames and sequences (those not replaced since by others of that name).
    void removeSheet(std::string_view fileName);

    /// Registers a frame made in code (tests, generated pictures).
    void addFrame(SpriteFrame frame);
    void addFrame(std::string_view name, Size size, std::shared_ptr<const AlphaMask> mask = nullptr);
    void removeFrame(std::string_view name);
    bool hasFrame(std::string_view name) const;
    /// The frame, or null; nothing is logged.
    const SpriteFrame* findFrame(std::string_view name) const;
    /// The frame; a missing one is logged once and read as a stand-in of the default size.
    SpriteFrame frame(std::string_view name) const;
    /// A loose picture file: a frame of that name when one is known, else the file itself read
    /// through Resources (PNG and JPEG sizes are read from the file's header). A missing file is logged
    /// once and read as a stand-in of the default size.
    SpriteFrame picture(std::string_view fileName);

    void addSequence(std::string_view name, FrameSequence sequence);
    /// The sequence, or null (logged once).
    const FrameSequence* sequence(std::string_view name) const;
    bool hasSequence(std::string_view name) const;
    void removeSequence(std::string_view name);

    /// Marks a texture (a picture file, or a frame's texture) to be drawn with nearest-neighbour
    /// filtering, texel by texel without smoothing (pixel art that must stay crisp when scaled);
    /// every texture is smoothed (linear) until marked.
    void setNearestFilter(std::string_view texture, bool nearest);
    bool isNearestFilter(std::string_view texture) const;

    size_t frameCount() const { return frames_.size(); }
    size_t sequenceCount() const { return sequences_.size(); }
    /// Drops every sheet, frame, picture and sequence (tests).
    void clear();

    /// The stand-in for a frame or picture that is nowhere to be found.
    static SpriteFrame standIn(std::string_view name);

private:
    FrameAtlas() = default;

    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, SpriteFrame, std::less<>> pictures_;
    std::map<std::string, FrameSequence, std::less<>> sequences_;
    // Sheet name → the frames and sequences it added, so removeSheet drops exactly those.
    struct SheetEntry
    {
        std::vector<std::string> frames;
        std::vector<std::string> sequences;
    };
    std::map<std::string, SheetEntry, std::less<>> sheets_;
    // Which sheet owns each sequence now ("" for sequences added in code).
    std::map<std::string, std::string, std::less<>> sequenceOwner_;
    std::set<std::string, std::less<>> nearest_;
};

} // namespace eng
