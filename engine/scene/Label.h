#pragma once
// A text node in one of two forms: a TrueType font by file name and size, or a bitmap font file.
// No glyphs are rasterised; metrics are fixed so that fitting and wrapping are deterministic:
//
//   advance of an ASCII character      fontSize × kAsciiAdvance   (0.5)
//   advance of any other code point    fontSize × kWideAdvance    (1.0)
//   line height                        fontSize × kLineHeight     (1.2)
//   control characters but the tab     0
//
// A bitmap font has the size its file gives in a line "size <n>", else kDefaultBitmapFontSize.
// Text is UTF-8; a byte that does not decode counts as one ASCII-wide character. '\n' breaks a
// line. With a width set (dimensions), lines wrap at spaces, a word longer than the width breaks
// inside, and CJK, kana, hangul and Thai text breaks between any two characters. The content
// size is the widest line × the lines' height, or the dimensions where they are set (a zero
// dimension follows the text).

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Label : public Node
{
public:
    static constexpr float kAsciiAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kDefaultBitmapFontSize = 32;
    static constexpr float kDefaultFontSize = 24;

    enum class HAlign
    {
        Left,
        Center,
        Right,
    };
    enum class VAlign
    {
        Top,
        Center,
        Bottom,
    };

    /// A look drawn around the glyphs: an outline, a drop shadow or a glow, with its colour and
    /// its size in points (the outline's width, the shadow's offset down and to the right, the
    /// glow's reach). It changes no metrics.
    struct Effect
    {
        enum class Kind
        {
            None,
            Outline,
            Shadow,
            Glow,
        };
        Kind kind = Kind::None;
        Color4B color;
        float size = 0;
        constexpr bool operator==(const Effect&) const = default;
    };
    static const char* effectName(Effect::Kind kind);

    /// One laid-out line: its text (without the '\n'), its width and its box in node space.
    struct Line
    {
        std::string text;
        float width = 0;
        Vec2 origin; // bottom-left of the line's box
    };

    /// A TrueType label; a missing font file is logged once and the label still measures.
    static Label* createWithTtf(std::string_view text, std::string_view fontFile, float fontSize, Size dimensions = {},
                                HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    /// A bitmap-font label; a missing font file is logged once and the default size is used.
    static Label* createWithBitmapFont(std::string_view fontFile, std::string_view text, HAlign hAlign = HAlign::Left);
    /// An empty TrueType label with no font file, of kDefaultFontSize.
    static Label* create();

    bool init() override;

    const char* typeName() const override { return "Label"; }
    /// text="…" (line breaks as \n) and the font.
    std::string describe() const override;
    /// Each laid-out line in its box, in the text colour.
    void paint(PictureSurface& surface) const override;

    // --- text --------------------------------------------------------------------------------
    /// Sets the text; the content size is up to date when this returns.
    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    const std::vector<Line>& lines() const { return lines_; }
    size_t lineCount() const { return lines_.size(); }

    // --- font --------------------------------------------------------------------------------
    /// Switches to a TrueType font file (keeps the font size).
    void setTtfFont(std::string_view fontFile);
    /// Switches to a bitmap font file; the size comes from the file.
    void setBitmapFont(std::string_view fontFile);
    const std::string& fontFile() const { return fontFile_; }
    bool isBitmapFont() const { return bitmap_; }
    /// Only for TrueType labels; a bitmap label keeps its file's size.
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    float lineHeight() const { return fontSize_ * kLineHeight; }

    // --- box ---------------------------------------------------------------------------------
    /// 0×0: the size follows the text. A width wraps the text; a height fixes the box's height.
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions({width, dimensions_.height}); }
    void setAlignment(HAlign h, VAlign v);
    void setHorizontalAlignment(HAlign h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(VAlign v) { setAlignment(hAlign_, v); }
    HAlign horizontalAlignment() const { return hAlign_; }
    VAlign verticalAlignment() const { return vAlign_; }

    // --- look --------------------------------------------------------------------------------
    Color4B textColor() const { return textColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    /// Replaces the label's effect; a size that is negative or not finite reads 0 (logged).
    void setEffect(Effect effect);
    /// Removes the effect: the plain glyphs remain.
    void clearEffect() { effect_ = {}; }
    const Effect& effect() const { return effect_; }

    /// The advance of one code point at a font size.
    static float advance(char32_t codePoint, float fontSize);
    /// The width of a UTF-8 text on one line (no wrapping; '\n' counts as nothing).
    static float measureWidth(std::string_view text, float fontSize);
    /// Forgets which font files were looked up, so a later label looks again (tests).
    static void clearFontCache();

private:
    void layout();
    /// The box layout gives the lines as they are: the dimensions, or what the lines take up.
    Size boxOfLines() const;
    /// A layout with the inputs as they are would change nothing.
    bool linesStand() const;

    std::string text_;
    std::string fontFile_;
    std::vector<Line> lines_;
    float fontSize_ = kDefaultFontSize;
    Size dimensions_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Color4B textColor_;
    Effect effect_;
    bool bitmap_ = false;
};

} // namespace eng
