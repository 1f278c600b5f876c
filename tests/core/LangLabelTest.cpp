/*
 * Checks how LangText puts a string on a label: it sets the text, chooses the font for the current
 * language and scales the label to fit a box. For the setters the box comes from the label's
 * extension data, written as "width*height"; fitLabelScale takes it as an argument. The language
 * index is shared state read during the call, so the tests set it before they touch the label.
 * Strings looked up by id need the language table to be packed and read first.
 */
#include "src/core/LangText.h"

#include "engine/ui/Text.h"
#include "tests/core/LangTestSupport.h"

using lang_test::LangTest;

namespace
{

// A starting scale that no fitting case yields, so a label left alone can be told from one that
// was fitted.
constexpr float kUntouched = 0.7f;

// A given area fixes the content size, which makes the expected scales independent of font
// metrics; an empty area lets the text be measured instead. The property is stored as it is and
// has no effect until a LangText call reads it.
eng::ui::Text* makeText(eng::Size area, std::string_view property)
{
    eng::ui::Text* text = eng::ui::Text::create("", "", 20);
    text->setTextAreaSize(area);
    text->setExtensionData(property);
    text->setScale(kUntouched);
    return text;
}

} // namespace

TEST_F(LangTest, SetLangStringFitsTheLabelToItsLayoutBox)
{
    // Columns: custom property, the label's box (its content size), language, expected scale.
    const struct
    {
        const char* property;
        eng::Size content;
        int language;
        float scale;
    } cases[] = {
        {"300*80", {600, 40}, 0, 0.5f},       // shrinks to the width
        {"300*80", {100, 20}, 0, 1.05f},      // grows at most 1.05
        {"300*80", {100, 20}, 29, 1.3f},      // language 29 grows to 1.3
        {"300*30", {100, 30}, 0, 1.0f},       // the height limits
        {"300*30", {100, 30}, 29, 1.3f},      // language 29 counts the height 1.3 times
        {"300*80*5", {600, 40}, 0, 0.5f},     // parts after the second are ignored
        {"300px*80", {600, 40}, 0, 0.5f},     // a number followed by text reads as the number
        {"", {600, 40}, 0, kUntouched},       // no property
        {"30", {600, 40}, 0, kUntouched},     // fewer than 3 characters
        {"300", {600, 40}, 0, kUntouched},    // one part
        {"abc*80", {600, 40}, 0, kUntouched}, // no number: a zero box keeps the scale
        {"300*0", {600, 40}, 0, kUntouched},  {"*80", {600, 40}, 0, kUntouched},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.property) + " language " + std::to_string(c.language));
        LangText::setLanguageIndex(c.language);
        eng::ui::Text* text = makeText(c.content, c.property);
        LangText::setLangString(text, "Play");
        EXPECT_EQ(text->text(), "Play");
        EXPECT_FLOAT_EQ(text->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(text->scaleY(), c.scale);
    }
}

TEST_F(LangTest, FittingMeasuresTheRealTextAndKeepsAnEmptyLabelsScale)
{
    // The empty area makes the label take its size from the text, so the fit must measure after
    // the new string is set: 50 / 100 = 0.5.
    eng::ui::Text* text = makeText({}, "50*100");
    // Ten ASCII characters at font size 20: 100 points wide.
    LangText::setLangString(text, "abcdefghij");
    EXPECT_FLOAT_EQ(text->contentSize().width, 100);
    EXPECT_FLOAT_EQ(text->scale(), 0.5f);

    // An empty text has no width to divide by: the scale stays.
    eng::ui::Text* empty = makeText({}, "50*100");
    LangText::setLangString(empty, "");
    EXPECT_FLOAT_EQ(empty->scale(), kUntouched);

    // A plain label fits the same way.
    eng::Label* label = eng::Label::createWithTtf("", "", 20);
    label->setExtensionData("50*100");
    LangText::setLangString(label, "abcdefghij");
    EXPECT_EQ(label->string(), "abcdefghij");
    EXPECT_FLOAT_EQ(label->scale(), 0.5f);
}

// The box is used as given: 300 x 30 in language 29 stays at 30 / 30 = 1.0, though the same box in
// a property gives 1.3. Only the growth limit of 1.3 still applies. A zero or negative side keeps
// the old scale.
TEST_F(LangTest, FitLabelScaleUsesTheGivenBoxWithoutTheTallerHeight)
{
    // Columns: box, language, expected scale of a 100 x 30 label.
    const struct
    {
        eng::Vec2 box;
        int language;
        float scale;
    } cases[] = {
        {{300, 30}, 0, 1.0f}, {{300, 30}, 29, 1.0f},     {{300, 300}, 29, 1.3f},
        {{50, 300}, 0, 0.5f}, {{0, 300}, 0, kUntouched}, {{300, -1}, 0, kUntouched},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.box.x) + "x" + std::to_string(c.box.y));
        LangText::setLanguageIndex(c.language);
        // With no property and a plain setText, only the fitLabelScale call below can have changed
        // the scale or the font.
        eng::ui::Text* text = makeText({100, 30}, "");
        text->setText("Play");
        LangText::fitLabelScale(text, c.box);
        EXPECT_FLOAT_EQ(text->scale(), c.scale);
        EXPECT_EQ(text->fontFile(), "file/modifierall_west.ttf");
    }
}

// Languages 11 and 29 have a font of their own, but it is used only if the text needs it. Plain
// ASCII and empty texts keep the western font, while a tab is enough to switch. Language 3 has no
// such font and keeps the western one even for wide characters.
TEST_F(LangTest, LabelsGetTheFontOfTheirLanguage)
{
    // Two characters of three UTF-8 bytes each.
    const std::string wide = "\xE4\xBD\xA0\xE5\xA5\xBD";
    // Columns: language, text, font.
    const struct
    {
        int language;
        std::string text;
        const char* font;
    } cases[] = {
        {11, wide, "file/modifier11.ttf"},         {29, wide, "file/modifier29.ttf"},
        {11, "Play", "file/modifierall_west.ttf"}, {11, "", "file/modifierall_west.ttf"},
        {3, wide, "file/modifierall_west.ttf"},    {11, "tab\there", "file/modifier11.ttf"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        LangText::setLanguageIndex(c.language);
        eng::ui::Text* text = makeText({}, "");
        LangText::setLangString(text, c.text);
        EXPECT_EQ(text->fontFile(), c.font);
    }
}

// The number is the count of lines, not of words per line: three words in 2 lines break after the
// second, in 3 lines after each, and two words in 2 lines after the first. The space before a
// break stays in the text.
TEST_F(LangTest, WrappedSettersBreakTheTextIntoLines)
{
    useTempRoot();
    packFile("hit.csv", "@rows 750\n7\tone two three\n");
    LangText::readLanguageTable();

    eng::ui::Text* text = makeText({}, "");
    LangText::setLangStringByIdWrapped(text, 7, 2);
    EXPECT_EQ(text->text(), "one two \nthree");
    EXPECT_EQ(text->label()->lineCount(), 2u);
    EXPECT_FLOAT_EQ(text->contentSize().height, 2 * 20 * eng::Label::kLineHeight);

    LangText::setLangStringFormat(text, 7, 3);
    EXPECT_EQ(text->text(), "one \ntwo \nthree");

    // The string is passed by reference and gets the line breaks itself, so a caller that needs
    // the unbroken text has to keep a copy.
    std::string mine = "alpha beta";
    LangText::setLangStringWrapped(text, mine, 2);
    EXPECT_EQ(mine, "alpha \nbeta");
    EXPECT_EQ(text->text(), mine);

    // The lookup by id returns the unbroken row, so the earlier wrapping did not alter the table.
    LangText::setLangStringById(text, 7);
    EXPECT_EQ(text->text(), "one two three");
}

// A valid box in the extension data is not enough to be scaled: the node must be a text label.
// Other nodes and null are logged and skipped, so the node keeps its scale of 1.
TEST_F(LangTest, NodesThatAreNoLabelsAreLeftAlone)
{
    eng::Node* node = eng::Node::create();
    node->setName("icon");
    node->setExtensionData("10*10");
    LangText::setLangString(node, "Play");
    LangText::fitLabelScale(node, {10, 10});
    LangText::setLangString(nullptr, "Play");
    EXPECT_FLOAT_EQ(node->scale(), 1.0f);
    EXPECT_TRUE(logContains("'icon' is not a text label"));
    EXPECT_TRUE(logContains("no label"));
}
