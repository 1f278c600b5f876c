#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/PictureSurface.h"
#include "engine/storage/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace eng
{
namespace
{

constexpr float kFit = 1e-3f; // slack so that a text exactly as wide as the box still fits

struct Glyph
{
    char32_t codePoint;
    uint32_t start; // byte offset in the text
    uint32_t length;
    bool ascii; // measured as an ASCII character (also bytes that do not decode)
};

// The glyph at byte i of text (i < text.size()): UTF-8 decoded, and a byte that starts no valid
// sequence is a glyph of its own.
Glyph glyphAt(std::string_view text, size_t i)
{
    const Utf8Sequence s = decodeUtf8At(text, i);
    if (s.length == 0)
        return {s.codePoint, uint32_t(i), 1, true};
    return {s.codePoint, uint32_t(i), s.length, s.length == 1};
}

std::vector<Glyph> decode(std::string_view text)
{
    std::vector<Glyph> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); i += out.back().length)
        out.push_back(glyphAt(text, i));
    return out;
}

// Scripts written without spaces: a line may break before any of their characters.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x0E00 && c <= 0x0E7F)       // Thai
           || (c >= 0x1100 && c <= 0x11FF)    // Hangul Jamo
           || (c >= 0x2E80 && c <= 0x9FFF)    // CJK radicals, punctuation, kana, unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // CJK compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF); // CJK extensions
}

bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t';
}

float glyphAdvance(const Glyph& g, float fontSize)
{
    if (g.codePoint < 0x20 && g.codePoint != '\t')
        return 0; // control characters (a CR kept from a language file) draw nothing
    return fontSize * (g.ascii ? Label::kAsciiAdvance : Label::kWideAdvance);
}

// Builds the lines of one paragraph (a text without '\n') into out.
class Wrapper
{
public:
    Wrapper(float fontSize, float width, std::vector<Label::Line>& out) : fontSize_(fontSize), width_(width), out_(out)
    {
    }

    /// A text without '\n'.
    void paragraph(std::string_view text)
    {
        text_ = text;
        if (width_ <= 0)
        {
            // One line of every glyph: the whole paragraph, as wide as their advances.
            Label::Line line;
            line.text = text;
            float width = 0;
            for (size_t i = 0; i < text.size();)
            {
                const Glyph g = glyphAt(text, i);
                width += glyphAdvance(g, fontSize_);
                i += g.length;
            }
            line.width = width < 0 ? 0 : width;
            out_.push_back(std::move(line));
            continued_ = false;
            return;
        }
        const std::vector<Glyph> glyphs = decode(text);
        size_t i = 0;
        while (i < glyphs.size())
        {
            size_t j = i + 1;
            if (isSpace(glyphs[i].codePoint))
            {
                while (j < glyphs.size() && isSpace(glyphs[j].codePoint))
                    ++j;
                spaces(glyphs, i, j);
            }
            else
            {
                if (!breaksAnywhere(glyphs[i].codePoint))
                    while (j < glyphs.size() && !isSpace(glyphs[j].codePoint) && !breaksAnywhere(glyphs[j].codePoint))
                        ++j;
                word(glyphs, i, j);
            }
            i = j;
        }
        flush(false);
    }

private:
    float widthOf(const std::vector<Glyph>& glyphs, size_t from, size_t to) const
    {
        float w = 0;
        for (size_t k = from; k < to; ++k)
            w += glyphAdvance(glyphs[k], fontSize_);
        return w;
    }

    void spaces(const std::vector<Glyph>& glyphs, size_t from, size_t to)
    {
        for (size_t k = from; k < to; ++k)
        {
            if (lineGlyphs_.empty() && continued_)
                continue; // a wrapped line starts at its first word
            if (lineWidth_ + glyphAdvance(glyphs[k], fontSize_) > width_ + kFit)
            {
                if (!lineGlyphs_.empty())
                    flush(true); // the line breaks at this space, which is dropped
                continue;
            }
            append(glyphs[k]);
        }
    }

    void word(const std::vector<Glyph>& glyphs, size_t from, size_t to)
    {
        const float w = widthOf(glyphs, from, to);
        if (!lineGlyphs_.empty() && lineWidth_ + w > width_ + kFit)
        {
            if (onlySpaces())
            {
                // Leading blanks that leave no room for the word go, rather than make a blank line.
                lineGlyphs_.clear();
                lineWidth_ = 0;
            }
            else
            {
                flush(true);
            }
        }
        if (lineWidth_ + w <= width_ + kFit)
        {
            for (size_t k = from; k < to; ++k)
                append(glyphs[k]);
            return;
        }
        // Longer than a whole line: break inside, keeping at least one character a line.
        for (size_t k = from; k < to; ++k)
        {
            if (!lineGlyphs_.empty() && lineWidth_ + glyphAdvance(glyphs[k], fontSize_) > width_ + kFit)
                flush(true);
            append(glyphs[k]);
        }
    }

    bool onlySpaces() const
    {
        return std::all_of(lineGlyphs_.begin(), lineGlyphs_.end(), [](const Glyph& g) { return isSpace(g.codePoint); });
    }

    void append(const Glyph& g)
    {
        lineGlyphs_.push_back(g);
        lineWidth_ += glyphAdvance(g, fontSize_);
    }

    // Ends the current line; at a wrap its trailing spaces go.
    void flush(bool wrapped)
    {
        if (wrapped)
            while (!lineGlyphs_.empty() && isSpace(lineGlyphs_.back().codePoint))
            {
                lineWidth_ -= glyphAdvance(lineGlyphs_.back(), fontSize_);
                lineGlyphs_.pop_back();
            }
        Label::Line line;
        for (const Glyph& g : lineGlyphs_)
            line.text.append(text_.substr(g.start, g.length));
        line.width = lineWidth_ < 0 ? 0 : lineWidth_;
        out_.push_back(std::move(line));
        lineGlyphs_.clear();
        lineWidth_ = 0;
        continued_ = wrapped;
    }

    std::string_view text_;
    float fontSize_;
    float width_;
    std::vector<Label::Line>& out_;
    std::vector<Glyph> lineGlyphs_;
    float lineWidth_ = 0;
    bool continued_ = false;
};

struct FontInfo
{
    bool found = false;
    float size = Label::kDefaultBitmapFontSize;
};

std::map<std::string, FontInfo, std::less<>>& fontCache()
{
    static auto* cache = new std::map<std::string, FontInfo, std::less<>>();
    return *cache;
}

// Looks a font file up once per process (until clearFontCache); a missing one is logged once.
const FontInfo& lookUpFont(std::string_view file, bool bitmap)
{
    auto& cache = fontCache();
    if (const auto it = cache.find(file); it != cache.end())
        return it->second;
    FontInfo info;
    Resources& resources = Resources::shared();
    const std::string name(file);
    info.found = !file.empty() && resources.exists(file);
    if (!info.found)
    {
        logMissingArt(ArtKind::Font, "Label font " + name,
                      "Label: font '" + name + "' is missing; texts are measured with the fixed metrics");
    }
    else if (bitmap)
    {
        // Our bitmap font files name their size in a line "size <n>".
        const std::string text = resources.readText(file);
        size_t pos = 0;
        while (pos < text.size())
        {
            const size_t end = std::min(text.find('\n', pos), text.size());
            std::string_view line(text.data() + pos, end - pos);
            pos = end + 1;
            if (!line.starts_with("size "))
                continue;
            line.remove_prefix(5);
            float size = 0;
            const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), size);
            if (ec == std::errc() && size > 0 && size < 4096)
                info.size = size;
            else
                ENG_LOGW("Label: bitmap font '%s' has a bad size line; it uses %g", name.c_str(),
                         double(Label::kDefaultBitmapFontSize));
            break;
        }
    }
    return cache.emplace(name, info).first->second;
}

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += {'\\', c};
        else
            out += c;
    }
    return out;
}

} // namespace

Label* Label::createWithTtf(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions,
                            HAlign hAlign, VAlign vAlign)
{
    Label* label = create();
    label->fontSize_ = fontSize > 0 ? fontSize : kDefaultFontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->setTtfFont(fontFile);
    label->setString(text);
    return label;
}

Label* Label::createWithBitmapFont(std::string_view fontFile, std::string_view text, HAlign hAlign)
{
    Label* label = create();
    label->hAlign_ = hAlign;
    label->setBitmapFont(fontFile);
    label->setString(text);
    return label;
}

Label* Label::create()
{
    return makeObject<Label>();
}

bool Label::init()
{
    setAnchor({0.5f, 0.5f});
    return true;
}

std::string Label::describe() const
{
    std::string out = formatString("text=\"%s\" %s=\"%s\" size=%g", escaped(text_).c_str(),
                                   bitmap_ ? "bitmapFont" : "font", fontFile_.c_str(), double(fontSize_));
    if (effect_.kind != Effect::Kind::None)
        out += formatString(" effect=%s(%d,%d,%d,%d) %g", effectName(effect_.kind), effect_.color.r, effect_.color.g,
                            effect_.color.b, effect_.color.a, double(effect_.size));
    return out;
}

const char* Label::effectName(Effect::Kind kind)
{
    switch (kind)
    {
    case Effect::Kind::None:
        return "none";
    case Effect::Kind::Outline:
        return "outline";
    case Effect::Kind::Shadow:
        return "shadow";
    case Effect::Kind::Glow:
        return "glow";
    }
    return "none";
}

void Label::setEffect(Effect effect)
{
    if (!std::isfinite(effect.size) || effect.size < 0)
    {
        ENG_LOGW("label: effect size %g is not a size; 0 used", double(effect.size));
        effect.size = 0;
    }
    effect_ = effect;
}

void Label::paint(PictureSurface& surface) const
{
    const float lh = lineHeight();
    const float size = effect_.size;
    for (const Line& line : lines_)
    {
        if (line.text.empty() || line.width <= 0)
            continue;
        const Rect box{line.origin, {line.width, lh}};
        switch (effect_.kind)
        {
        case Effect::Kind::None:
            break;
        case Effect::Kind::Outline:
            surface.strokeText(line.text, box, fontSize_, effect_.color, 2 * size);
            break;
        case Effect::Kind::Shadow:
            surface.drawText(line.text, {{box.origin.x + size, box.origin.y - size}, box.size}, fontSize_,
                             effect_.color);
            break;
        case Effect::Kind::Glow:
        {
            // Fainter as it reaches out: a wide faint stroke under a narrower stronger one.
            Color4B faint = effect_.color;
            faint.a = uint8_t(effect_.color.a / 3);
            surface.strokeText(line.text, box, fontSize_, faint, 2 * size);
            faint.a = uint8_t(effect_.color.a * 2 / 3);
            surface.strokeText(line.text, box, fontSize_, faint, size);
            break;
        }
        }
        surface.drawText(line.text, box, fontSize_, textColor_);
    }
}

void Label::setString(std::string_view text)
{
    // The same words again (a countdown set at build and again by the first view update) leave
    // the lines as they stand.
    if (text == text_ && linesStand())
        return;
    text_ = text;
    layout();
}

void Label::setTtfFont(std::string_view fontFile)
{
    // Lines are measured by the font size alone: the same TrueType font again (a language text
    // set, then its font) leaves them as they stand.
    const bool sameLines = !bitmap_ && fontFile == fontFile_ && linesStand();
    fontFile_ = fontFile;
    bitmap_ = false;
    if (!fontFile_.empty())
        lookUpFont(fontFile_, false);
    if (!sameLines)
        layout();
}

void Label::setBitmapFont(std::string_view fontFile)
{
    fontFile_ = fontFile;
    bitmap_ = true;
    fontSize_ = lookUpFont(fontFile_, true).size;
    layout();
}

void Label::setFontSize(float size)
{
    if (bitmap_ || !(size > 0))
        return;
    fontSize_ = size;
    layout();
}

void Label::setDimensions(Size dimensions)
{
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    layout();
}

void Label::setAlignment(HAlign h, VAlign v)
{
    hAlign_ = h;
    vAlign_ = v;
    layout();
}

float Label::advance(char32_t codePoint, float fontSize)
{
    return glyphAdvance({codePoint, 0, 1, codePoint < 0x80}, fontSize);
}

float Label::measureWidth(std::string_view text, float fontSize)
{
    float w = 0;
    for (size_t i = 0; i < text.size();)
    {
        const Glyph g = glyphAt(text, i);
        w += glyphAdvance(g, fontSize);
        i += g.length;
    }
    return w;
}

void Label::clearFontCache()
{
    fontCache().clear();
}

bool Label::linesStand() const
{
    // Every setter lays the lines out again at once, so they are those of the current inputs; a
    // layout would then only set the box they give, which holds while nothing sized the label
    // since and its layout pass is still due (so the pending marks are in place as well).
    return contentSize() == boxOfLines() && isLayoutPending() && !(layoutFlags() & kLayoutAutoSize);
}

Size Label::boxOfLines() const
{
    float widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, line.width);
    return {dimensions_.width > 0 ? dimensions_.width : widest,
            dimensions_.height > 0 ? dimensions_.height : lineHeight() * float(lines_.size())};
}

void Label::layout()
{
    lines_.clear();
    if (!text_.empty())
    {
        Wrapper wrapper(fontSize_, dimensions_.width, lines_);
        size_t pos = 0;
        while (pos <= text_.size())
        {
            const size_t end = std::min(text_.find('\n', pos), text_.size());
            wrapper.paragraph(std::string_view(text_).substr(pos, end - pos));
            pos = end + 1;
        }
    }
    const float lh = lineHeight();
    const float textHeight = lh * float(lines_.size());
    const Size box = boxOfLines();
    const float boxW = box.width;
    const float boxH = box.height;

    float top = boxH; // the top of the first line
    if (vAlign_ == VAlign::Center)
        top = (boxH + textHeight) / 2;
    else if (vAlign_ == VAlign::Bottom)
        top = textHeight;
    for (size_t i = 0; i < lines_.size(); ++i)
    {
        Line& line = lines_[i];
        float x = 0;
        if (hAlign_ == HAlign::Center)
            x = (boxW - line.width) / 2;
        else if (hAlign_ == HAlign::Right)
            x = boxW - line.width;
        line.origin = Vec2(x, top - lh * float(i + 1));
    }
    setContentSize({boxW, boxH});
}

} // namespace eng
