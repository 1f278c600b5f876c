// Label metrics, wrapping, alignment and fonts: fixed strings give fixed sizes.

#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

using LabelTest = RenderTest;

std::string joinedLines(const Label& label)
{
    std::string out;
    for (const Label::Line& line : label.lines())
        out += (out.empty() ? "" : "|") + line.text;
    return out;
}

struct MetricsCase
{
    const char* text;
    float width; // the dimensions' width, 0: no wrapping
    float height;
    Size expected;
    const char* lines; // '|' between lines
};

// Font size 20: an ASCII character is 10 wide, any other code point 20, a line 24 high.
constexpr MetricsCase kMetrics[] = {
    // text                      width height  size           lines
    {"Hello", 0, 0, {50, 24}, "Hello"},
    {"", 0, 0, {0, 0}, ""},
    {"ab\ncdef", 0, 0, {40, 48}, "ab|cdef"},
    {"a\n", 0, 0, {10, 48}, "a|"},
    {"ab\r\ncd\r", 0, 0, {20, 48}, "ab\r|cd\r"},                              // a kept CR has no width
    {"one two \nthree", 0, 0, {80, 48}, "one two |three"},                    // a kept trailing blank counts
    {"\xe6\x97\xa5\xe6\x9c\xac", 0, 0, {40, 24}, "\xe6\x97\xa5\xe6\x9c\xac"}, // two ideographs
    {"caf\xc3\xa9", 0, 0, {50, 24}, "caf\xc3\xa9"},                           // é is not ASCII
    {"\xff"
     "a",
     0,
     0,
     {20, 24},
     "\xff"
     "a"}, // an undecodable byte is narrow
    // Sequences that do not decode are narrow bytes each: overlong forms (the two-byte one shows in
    // the wrap), a surrogate, a value past U+10FFFF, a truncated sequence, a lone continuation.
    {"\xc0\xaf", 10, 0, {10, 48}, "\xc0|\xaf"},
    {"\xe0\x80\xaf", 0, 0, {30, 24}, "\xe0\x80\xaf"},
    {"\xf0\x80\x80\xaf", 0, 0, {40, 24}, "\xf0\x80\x80\xaf"},
    {"\xed\xa0\x80", 0, 0, {30, 24}, "\xed\xa0\x80"},
    {"\xf4\x90\x80\x80", 0, 0, {40, 24}, "\xf4\x90\x80\x80"},
    {"\xe6\x97", 0, 0, {20, 24}, "\xe6\x97"},
    {"\x80", 0, 0, {10, 24}, "\x80"},
    {"\xf4\x8f\xbf\xbf", 0, 0, {20, 24}, "\xf4\x8f\xbf\xbf"}, // U+10FFFF, the last that decodes
    {"x", 0, 100, {10, 100}, "x"},                            // a fixed height
    {"one two three", 80, 0, {80, 48}, "one two|three"},
    {"one two", 70, 0, {70, 24}, "one two"},         // exactly as wide as the box
    {"abcdefghij", 40, 0, {40, 72}, "abcd|efgh|ij"}, // a word longer than a line
    {"go abcdefghij", 40, 0, {40, 96}, "go|abcd|efgh|ij"},
    {"aa   bb", 30, 0, {30, 48}, "aa|bb"},              // blanks at the break go
    {"  ab cd", 40, 0, {40, 48}, "  ab|cd"},            // leading blanks stay where they fit
    {"   abcdefghij", 40, 0, {40, 72}, "abcd|efgh|ij"}, // and go where they do not
    {"aaaa bb\ncc", 50, 0, {50, 72}, "aaaa|bb|cc"},
    // Five kana/ideographs of 20 in a box of 45: two a line, broken between any characters.
    {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe3\x81\x99",
     45,
     0,
     {45, 72},
     "\xe6\x97\xa5\xe6\x9c\xac|\xe8\xaa\x9e\xe3\x81\xa7|\xe3\x81\x99"},
    {"ab\xe6\x97\xa5\xe6\x9c\xac", 40, 0, {40, 48}, "ab\xe6\x97\xa5|\xe6\x9c\xac"},
};

} // namespace

TEST_F(LabelTest, MetricsAndWrappingGiveFixedSizes)
{
    for (const MetricsCase& c : kMetrics)
    {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTtf(c.text, "", 20, {c.width, c.height});
        EXPECT_EQ(label->contentSize(), c.expected);
        EXPECT_EQ(joinedLines(*label), c.lines);
    }
}

TEST_F(LabelTest, ContentSizeFollowsEverySetting)
{
    Label* label = Label::createWithTtf("a", "", 20);
    EXPECT_EQ(label->contentSize(), Size(10, 24));
    label->setString("abcd");
    EXPECT_EQ(label->contentSize(), Size(40, 24));
    label->setFontSize(40);
    EXPECT_EQ(label->contentSize(), Size(80, 48));
    label->setWidth(45);
    EXPECT_EQ(label->contentSize(), Size(45, 96));
    EXPECT_EQ(joinedLines(*label), "ab|cd");
    label->setDimensions({});
    EXPECT_EQ(label->contentSize(), Size(80, 48));
    EXPECT_FLOAT_EQ(Label::measureWidth("ab\xe6\x97\xa5", 10), 20);
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox)
{
    struct Case
    {
        Label::HAlign h;
        Label::VAlign v;
        Vec2 first, second; // origins of "ab" and "abcd"
    };
    const Case cases[] = {
        {Label::HAlign::Left, Label::VAlign::Top, {0, 76}, {0, 52}},
        {Label::HAlign::Center, Label::VAlign::Center, {40, 50}, {30, 26}},
        {Label::HAlign::Right, Label::VAlign::Bottom, {80, 24}, {60, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.h));
        Label* label = Label::createWithTtf("ab\nabcd", "", 20, {100, 100}, c.h, c.v);
        ASSERT_EQ(label->lineCount(), 2u);
        EXPECT_EQ(label->lines()[0].origin, c.first);
        EXPECT_EQ(label->lines()[1].origin, c.second);
    }
}

TEST_F(LabelTest, MissingFontsAreLoggedOnceAndTheLabelStillMeasures)
{
    writeFile("fonts/present.ttf", "ttf");
    writeFile("fonts/digits.fnt", "# our bitmap font\nsize 40\n");

    Label* a = Label::createWithTtf("abc", "fonts/absent_once.ttf", 30);
    Label* b = Label::createWithTtf("abcd", "fonts/absent_once.ttf", 30);
    EXPECT_EQ(logCount("absent_once.ttf"), 1);
    EXPECT_EQ(a->contentSize(), Size(45, 36));
    EXPECT_EQ(b->contentSize(), Size(60, 36));

    Label::createWithTtf("x", "fonts/present.ttf", 30);
    EXPECT_FALSE(logContains("present.ttf"));

    Label* digits = Label::createWithBitmapFont("fonts/digits.fnt", "12");
    EXPECT_TRUE(digits->isBitmapFont());
    EXPECT_EQ(digits->contentSize(), Size(40, 48));
    digits->setFontSize(10); // a bitmap label keeps its file's size
    EXPECT_FLOAT_EQ(digits->fontSize(), 40);

    Label* lost = Label::createWithBitmapFont("fonts/lost_once.fnt", "12");
    Label::createWithBitmapFont("fonts/lost_once.fnt", "3");
    EXPECT_EQ(logCount("lost_once.fnt"), 1);
    EXPECT_FLOAT_EQ(lost->fontSize(), Label::kDefaultBitmapFontSize);
    EXPECT_EQ(lost->contentSize(), Size(32, Label::kDefaultBitmapFontSize * Label::kLineHeight));
}

TEST_F(LabelTest, TreeDumpShowsTheText)
{
    Label* label = Label::createWithTtf("two\n\"lines\"", "file/modifierall_west.ttf", 24);
    label->setTextColor({56, 85, 119, 255});
    scene()->addChild(label, 0, "title");
    const std::string tree = dumpTree(scene());
    EXPECT_NE(tree.find("Label \"title\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("text=\"two\\n\\\"lines\\\"\" font=\"file/modifierall_west.ttf\" size=24"), std::string::npos)
        << tree;
    EXPECT_EQ(label->textColor(), (Color4B{56, 85, 119, 255}));
}
