#include "engine/scene/FrameAtlas.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <charconv>
#include <cmath>
#include <map>

namespace eng
{
namespace
{

// Limits that keep a damaged sheet from asking for absurd sizes.
constexpr float kMaxSide = 16384;
constexpr int kMaxMaskSide = 256;

// The fields are views into the line and are valid as long as its text lives. Runs of blanks count
// as one separator and no field is ever empty, which is why callers may read fields[0][0] once the
// list is not empty.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Accepts the text only if the whole of it is a number: "12px" fails because parsing stops before
// the end. from_chars also reads "inf" and "nan", hence the finite check. On failure out keeps its
// value.
bool readFloat(std::string_view text, float& out)
{
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool readInt(std::string_view text, int& out)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Swaps the extension for ".png". A dot counts only after the last slash, so "ui/menu.txt" gives
// "ui/menu.png" and "v1.2/menu" gives "v1.2/menu.png" instead of losing part of its folder.
std::string defaultTexture(std::string_view sheetName)
{
    std::string name(sheetName);
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        name.resize(dot);
    return name + ".png";
}

// One parsed line; false with a reason when it is damaged.
class SheetReader
{
public:
    // Keeps a reference to out, which must outlive the reader; the sheet name is copied.
    SheetReader(std::string_view sheetName, FrameSheet& out) : sheetName_(sheetName), out_(out) {}

    // Needs at least one field, as f[0] is read unchecked. The reason is written only when the
    // result is false.
    bool line(const std::vector<std::string_view>& f, std::string& reason)
    {
        const std::string_view kind = f[0];
        if (kind == "texture")
            return texture(f, reason);
        if (kind == "frame")
            return frame(f, reason);
        if (kind == "mask")
            return mask(f, reason);
        if (kind == "sequence")
            return sequence(f, reason);
        reason = "unknown entry '" + std::string(kind) + "'";
        return false;
    }

private:
    bool texture(const std::vector<std::string_view>& f, std::string& reason)
    {
        if (f.size() != 2)
        {
            reason = "texture needs one file name";
            return false;
        }
        out_.texture = f[1];
        // Frames read before this line are switched too, so the position of the texture line in
        // the sheet doesn't matter and the last one wins for all frames.
        for (SpriteFrame& frame : out_.frames)
            frame.texture = out_.texture;
        return true;
    }

    bool frame(const std::vector<std::string_view>& f, std::string& reason)
    {
        if (f.size() < 6)
        {
            reason = "frame needs a name, x, y, w and h";
            return false;
        }
        float v[4];
        for (int i = 0; i < 4; ++i)
            if (!readFloat(f[size_t(2 + i)], v[i]) || v[i] < 0 || v[i] > kMaxSide)
            {
                reason = "frame '" + std::string(f[1]) + "' has a bad number '" + std::string(f[size_t(2 + i)]) + "'";
                return false;
            }
        SpriteFrame frame;
        frame.name = f[1];
        frame.sheet = sheetName_;
        frame.texture = out_.texture;
        frame.rect = Rect(v[0], v[1], v[2], v[3]);
        frame.size = Size(v[2], v[3]);
        // Options may come in any order after the five required fields. "size" takes the next two
        // fields with it, so the index is moved on by 2 besides the loop's own step.
        for (size_t i = 6; i < f.size(); ++i)
        {
            if (f[i] == "rotated")
            {
                frame.rotated = true;
                continue;
            }
            float w = 0, h = 0;
            if (f[i] == "size" && i + 2 < f.size() && readFloat(f[i + 1], w) && readFloat(f[i + 2], h) && w >= 0 &&
                h >= 0 && w <= kMaxSide && h <= kMaxSide)
            {
                frame.size = Size(w, h);
                i += 2;
                continue;
            }
            reason = "frame '" + frame.name + "' has a bad option '" + std::string(f[i]) + "'";
            return false;
        }
        // The frame is added only once every option has parsed, so a damaged line leaves an
        // earlier frame of that name untouched.
        add(std::move(frame));
        return true;
    }

    bool mask(const std::vector<std::string_view>& f, std::string& reason)
    {
        int cols = 0, rows = 0;
        if (f.size() < 4 || !readInt(f[2], cols) || !readInt(f[3], rows) || cols < 1 || rows < 1 ||
            cols > kMaxMaskSide || rows > kMaxMaskSide)
        {
            reason = "mask needs a frame name and a size of 1.." + std::to_string(kMaxMaskSide) + " columns and rows";
            return false;
        }
        // Must come before the rows are read, since f[4 + r] below is not checked again. A mask of
        // 8 rows needs exactly 12 fields.
        if (f.size() != size_t(4 + rows))
        {
            reason = "mask '" + std::string(f[1]) + "' has " + std::to_string(f.size() - 4) + " rows, not " +
                     std::to_string(rows);
            return false;
        }
        // The frame has to stand above its mask in the sheet. A later frame line of the same name
        // replaces the whole entry and with it the mask.
        const auto found = frameIndex_.find(f[1]);
        SpriteFrame* target = found == frameIndex_.end() ? nullptr : &out_.frames[found->second];
        if (!target)
        {
            reason = "mask for '" + std::string(f[1]) + "', which is no frame above it in this sheet";
            return false;
        }
        auto mask = std::make_shared<AlphaMask>();
        mask->width = cols;
        mask->height = rows;
        mask->alpha.reserve(size_t(cols) * size_t(rows));
        for (int r = 0; r < rows; ++r)
        {
            const std::string_view row = f[size_t(4 + r)];
            if (row.size() != size_t(cols))
            {
                reason = "mask '" + target->name + "' row " + std::to_string(r + 1) + " is not " +
                         std::to_string(cols) + " digits";
                return false;
            }
            for (char c : row)
            {
                const int d = hexDigit(c);
                if (d < 0)
                {
                    reason = "mask '" + target->name + "' row " + std::to_string(r + 1) + " has a non-hex digit";
                    return false;
                }
                // 17 spreads one hex digit over the full byte range: 0 stays 0, 8 becomes 136 and
                // f becomes 255.
                mask->alpha.push_back(uint8_t(d * 17));
            }
        }
        // Attached last, so a bad row further down the line never leaves the frame with half a
        // mask.
        target->mask = std::move(mask);
        return true;
    }

    bool sequence(const std::vector<std::string_view>& f, std::string& reason)
    {
        float delay = 0;
        if (f.size() < 4 || !readFloat(f[2], delay) || delay <= 0 || delay > 3600)
        {
            reason = "sequence needs a name, a delay above 0 and at least one frame";
            return false;
        }
        FrameSequence seq;
        seq.delay = delay;
        // The names are not checked against the sheet's frames; they are looked up when the
        // sequence is played, so they may come from another sheet. Loops and restoreOriginal have
        // no field here and keep their defaults: played once, no restore.
        for (size_t i = 3; i < f.size(); ++i)
            seq.frames.emplace_back(f[i]);
        // The current size is the index the new entry is about to get. If the name exists,
        // try_emplace leaves the index alone and the entry is replaced in place, keeping its
        // position in the list.
        const auto [it, fresh] = sequenceIndex_.try_emplace(std::string(f[1]), out_.sequences.size());
        if (fresh)
            out_.sequences.emplace_back(std::string(f[1]), std::move(seq));
        else
            out_.sequences[it->second].second = std::move(seq);
        return true;
    }

    void add(SpriteFrame frame)
    {
        // Indices are stored rather than pointers because push_back may move the frames to new
        // memory.
        const auto [it, fresh] = frameIndex_.try_emplace(frame.name, out_.frames.size());
        if (fresh)
            out_.frames.push_back(std::move(frame));
        else
            out_.frames[it->second] = std::move(frame);
    }

    std::string sheetName_;
    FrameSheet& out_;
    // Name → index in out_, so that a later entry of the same name replaces the earlier one.
    std::map<std::string, size_t, std::less<>> frameIndex_;
    std::map<std::string, size_t, std::less<>> sequenceIndex_;
};

// Reads the size without decoding the picture. The 24 bytes cover the signature, the header
// chunk's length and type, and the width and height at offsets 16 and 20, so the reads below stay
// in bounds.
bool pngSize(const std::vector<uint8_t>& bytes, Size& out)
{
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24)
        return false;
    for (int i = 0; i < 8; ++i)
        if (bytes[size_t(i)] != kSignature[i])
            return false;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return false;
    auto be32 = [&](size_t at)
    {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
               uint32_t(bytes[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    // Checked as integers before the conversion to float; out is left alone when the size is
    // refused.
    if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide))
        return false;
    out = Size(float(w), float(h));
    return true;
}

/// A JPEG's size from its frame header (the first start-of-frame segment before the scan data).
bool jpegSize(const std::vector<uint8_t>& bytes, Size& out)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= bytes.size())
    {
        if (bytes[at] != 0xFF)
            return false;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) // a fill byte before the marker
        {
            ++at;
            continue;
        }
        // Markers without a length: the restarts and the temporary one.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
        {
            at += 2;
            continue;
        }
        // The scan or the end came before any frame header.
        if (marker == 0xDA || marker == 0xD9)
            return false;
        // The length counts its own two bytes but not the marker, so 2 is the smallest valid value
        // and the next segment starts at at + 2 + length: a segment at 2 with length 16 leads to
        // 20.
        const size_t length = size_t(bytes[at + 2]) << 8 | size_t(bytes[at + 3]);
        if (length < 2 || at + 2 + length > bytes.size())
            return false;
        // Start of frame: every C0..CF but the Huffman table (C4), the extension (C8) and the
        // arithmetic conditioning (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        {
            // The size fields end at at + 8. Length 7 puts the segment's end at at + 9, which the
            // check above has already found to be within the data.
            if (length < 7)
                return false;
            const uint32_t h = uint32_t(bytes[at + 5]) << 8 | bytes[at + 6];
            const uint32_t w = uint32_t(bytes[at + 7]) << 8 | bytes[at + 8];
            if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide))
                return false;
            out = Size(float(w), float(h));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

} // namespace

uint8_t AlphaMask::at(int column, int rowFromTop) const
{
    if (column < 0 || rowFromTop < 0 || column >= width || rowFromTop >= height)
        return 0;
    const size_t index = size_t(rowFromTop) * size_t(width) + size_t(column);
    // The fields are public, so alpha may hold fewer entries than width × height; a cell without
    // an entry reads as 0.
    return index < alpha.size() ? alpha[index] : 0;
}

uint8_t AlphaMask::sample(Vec2 point, Size pictureSize) const
{
    if (width <= 0 || height <= 0 || pictureSize.width <= 0 || pictureSize.height <= 0)
        return 0;
    if (point.x < 0 || point.y < 0 || point.x > pictureSize.width || point.y > pictureSize.height)
        return 0;
    // The far edges belong to the last cell.
    const int column = std::min(width - 1, int(point.x / pictureSize.width * float(width)));
    // The point counts upwards but the rows are stored from the top, so the row is flipped. With 4
    // rows over a height of 40, y = 35 falls in row 3 from the bottom, which is row 0 of the mask;
    // y = 40 would give 4 and is held at 3.
    const int rowFromBottom = std::min(height - 1, int(point.y / pictureSize.height * float(height)));
    return at(column, height - 1 - rowFromBottom);
}

FrameSheet readFrameSheet(std::string_view sheetName, std::string_view text)
{
    FrameSheet sheet;
    sheet.texture = defaultTexture(sheetName);
    SheetReader reader(sheetName, sheet);
    int lineNumber = 0;
    size_t pos = 0;
    // Using <= lets the last line be read without a newline after it. A text that ends in a
    // newline, or is empty, gives one more blank line, which is skipped below. The position always
    // moves past the line's end, so the loop terminates.
    while (pos <= text.size())
    {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match the file,
        // starting at 1.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty() || fields[0][0] == '#')
            continue;
        std::string reason;
        if (!reader.line(fields, reason))
            sheet.problems.push_back({lineNumber, std::move(reason)});
    }
    return sheet;
}

FrameAtlas& FrameAtlas::instance()
{
    // Created on first use and never deleted, so the reference stays valid even in destructors
    // that run at program exit.
    static FrameAtlas* atlas = new FrameAtlas();
    return *atlas;
}

bool FrameAtlas::addSheet(std::string_view fileName)
{
    if (hasSheet(fileName))
        return true;
    Resources& resources = Resources::shared();
    if (!resources.exists(fileName))
    {
        const std::string name(fileName);
        logMissingArt(ArtKind::Picture, "FrameAtlas sheet " + name,
                      "FrameAtlas: sheet '" + name + "' is missing; its frames read as stand-ins");
        // No sheet entry is made for a missing file, so a later call looks for it again.
        return false;
    }
    const std::string text = resources.readText(fileName);
    addSheetText(fileName, text);
    // True means the file was there, even if some or all of its lines were damaged.
    return true;
}

int FrameAtlas::addSheetText(std::string_view sheetName, std::string_view text)
{
    // The old version goes first; otherwise names that the new text no longer has would stay in
    // the maps without a sheet listing them.
    removeSheet(sheetName);
    const FrameSheet sheet = readFrameSheet(sheetName, text);
    const std::string name(sheetName);
    for (const FrameSheet::Problem& problem : sheet.problems)
        ENG_LOGW("FrameAtlas: %s:%d: %s; line skipped", name.c_str(), problem.line, problem.reason.c_str());

    // Entered even if the sheet yields no frames, so hasSheet reports it and addSheet won't read
    // it again.
    SheetEntry& entry = sheets_[name];
    for (const SpriteFrame& frame : sheet.frames)
    {
        entry.frames.push_back(frame.name);
        // Replaces a frame of that name from any source. The stored frame names this sheet as its
        // owner, so removing the earlier sheet later leaves it in place.
        frames_[frame.name] = frame;
    }
    for (const auto& [seqName, seq] : sheet.sequences)
    {
        entry.sequences.push_back(seqName);
        sequences_[seqName] = seq;
        sequenceOwner_[seqName] = name;
    }
    return int(sheet.problems.size());
}

bool FrameAtlas::hasSheet(std::string_view fileName) const
{
    return sheets_.find(fileName) != sheets_.end();
}

void FrameAtlas::removeSheet(std::string_view fileName)
{
    const auto it = sheets_.find(fileName);
    if (it == sheets_.end())
        return;
    // The entry lists what the sheet once added, which may since have been removed or replaced, so
    // the present owner is compared first. If sheets A and B both define "x" and B came last,
    // removing A keeps "x"; removing B drops it, and A's version does not come back.
    for (const std::string& name : it->second.frames)
        if (const auto f = frames_.find(name); f != frames_.end() && f->second.sheet == fileName)
            frames_.erase(f);
    for (const std::string& name : it->second.sequences)
        if (const auto o = sequenceOwner_.find(name); o != sequenceOwner_.end() && o->second == fileName)
        {
            sequences_.erase(name);
            sequenceOwner_.erase(o);
        }
    sheets_.erase(it);
}

void FrameAtlas::addFrame(SpriteFrame frame)
{
    // The key is a copy of its own, so the frame moved into the map still has its name. The sheet
    // field is stored as given; when it is empty, removeSheet won't drop the frame.
    std::string name = frame.name;
    frames_[std::move(name)] = std::move(frame);
}

void FrameAtlas::addFrame(std::string_view name, Size size, std::shared_ptr<const AlphaMask> mask)
{
    SpriteFrame frame;
    frame.name = name;
    frame.rect = Rect({}, size);
    frame.size = size;
    frame.mask = std::move(mask);
    addFrame(std::move(frame));
}

void FrameAtlas::removeFrame(std::string_view name)
{
    if (const auto it = frames_.find(name); it != frames_.end())
        frames_.erase(it);
}

bool FrameAtlas::hasFrame(std::string_view name) const
{
    return frames_.find(name) != frames_.end();
}

// The pointer refers to the map's own entry: adding other frames keeps it valid, replacing this
// one changes what it shows, and removing it or calling clear() leaves it dangling. Use frame()
// for a copy to hold on to.
const SpriteFrame* FrameAtlas::findFrame(std::string_view name) const
{
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

SpriteFrame FrameAtlas::frame(std::string_view name) const
{
    if (const SpriteFrame* found = findFrame(name))
        return *found;
    // Logged once: the line is made only the first time, and the key in one kept buffer, as a
    // screen asks for dozens of frames that are not there.
    thread_local std::string key;
    key.assign("FrameAtlas frame ").append(name);
    if (!loggedOnce(key))
        logMissingArt(ArtKind::Picture, key,
                      formatString("FrameAtlas: no frame '%.*s'; shown as a %gx%g stand-in", int(name.size()),
                                   name.data(), double(kDefaultSize.width), double(kDefaultSize.height)));
    return standIn(name);
}

// Registered frames are asked before the picture cache, so one added later takes over from a
// picture already cached under that name.
SpriteFrame FrameAtlas::picture(std::string_view fileName)
{
    if (const SpriteFrame* found = findFrame(fileName))
        return *found;
    if (const auto it = pictures_.find(fileName); it != pictures_.end())
        return it->second;

    const std::string name(fileName);
    SpriteFrame frame = standIn(fileName);
    Resources& resources = Resources::shared();
    Size size;
    if (!resources.exists(fileName))
    {
        logMissingArt(ArtKind::Picture, "FrameAtlas picture " + name,
                      formatString("FrameAtlas: picture '%s' is missing; shown as a %gx%g stand-in", name.c_str(),
                                   double(kDefaultSize.width), double(kDefaultSize.height)));
    }
    else if (const std::vector<uint8_t> bytes = resources.readBytes(fileName);
             pngSize(bytes, size) || jpegSize(bytes, size))
    {
        frame.missing = false;
        frame.rect = Rect({}, size);
        frame.size = size;
    }
    else
    {
        // The file is there, so the sprite is no stand-in; only its size is unknown.
        frame.missing = false;
        logOnce("FrameAtlas picture size " + name, LogLevel::Warn,
                "FrameAtlas: picture '" + name + "' has no readable PNG or JPEG header; it gets the default size");
    }
    // Every outcome is cached, a missing file included, so the file is not looked at again until
    // clear().
    pictures_[name] = frame;
    return frame;
}

void FrameAtlas::addSequence(std::string_view name, FrameSequence sequence)
{
    const std::string key(name);
    sequences_[key] = std::move(sequence);
    // Without an owner the sequence is treated as made in code, and removing the sheet that once
    // defined the name no longer drops it.
    sequenceOwner_.erase(key);
}

// Null for an unknown name, unlike frame(), so callers must check. The pointer is to the stored
// entry and is invalid once that sequence is removed.
const FrameSequence* FrameAtlas::sequence(std::string_view name) const
{
    const auto it = sequences_.find(name);
    if (it != sequences_.end())
        return &it->second;
    const std::string key(name);
    logMissingArt(ArtKind::Picture, "FrameAtlas sequence " + key, "FrameAtlas: no frame sequence '" + key + "'");
    return nullptr;
}

bool FrameAtlas::hasSequence(std::string_view name) const
{
    return sequences_.find(name) != sequences_.end();
}

// The owner entry goes as well, since it would otherwise name a sheet for a sequence that no
// longer exists.
void FrameAtlas::removeSequence(std::string_view name)
{
    if (const auto it = sequences_.find(name); it != sequences_.end())
        sequences_.erase(it);
    if (const auto it = sequenceOwner_.find(name); it != sequenceOwner_.end())
        sequenceOwner_.erase(it);
}

void FrameAtlas::clear()
{
    frames_.clear();
    pictures_.clear();
    sequences_.clear();
    sheets_.clear();
    sequenceOwner_.clear();
    // Filter marks are dropped too, so textures have to be marked again afterwards.
    nearest_.clear();
}

// The mark belongs to the texture name, known to the atlas or not, and outlives the sheets and
// frames that use it. Setting or clearing it twice changes nothing.
void FrameAtlas::setNearestFilter(std::string_view texture, bool nearest)
{
    if (texture.empty())
        return;
    if (nearest)
        nearest_.emplace(texture);
    else if (auto it = nearest_.find(texture); it != nearest_.end())
        nearest_.erase(it);
}

bool FrameAtlas::isNearestFilter(std::string_view texture) const
{
    return nearest_.find(texture) != nearest_.end();
}

// Name and texture are both the name asked for, and rect and size are the default size, so the
// result can be used like a real frame; the missing flag tells them apart.
SpriteFrame FrameAtlas::standIn(std::string_view name)
{
    SpriteFrame frame;
    frame.name = name;
    frame.texture = name;
    frame.rect = Rect({}, kDefaultSize);
    frame.size = kDefaultSize;
    frame.missing = true;
    return frame;
}

} // namespace eng
