#pragma once
// The player's texts in thirty languages: the language table shared by the whole game, one
// feature file at a time, and the helpers that put texts into labels (font by language, fitting
// to the layout box, wrapping into lines) and format numbers.

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Node;
}

class LangText
{
public:
    static constexpr int kLanguages = 30;
    static constexpr int kTableIds = 750;
    static constexpr int kFeatureIds = 200;
    static constexpr const char* kTableFile = "alone/hit.csv";
    /// The folder of every language file; feature files are named relative to it.
    static constexpr const char* kFolder = "alone/";
    static constexpr const char* kLanguageKey = "hit_index";

    /// Reads the language table (start-up, once), then unscrambles the string table.
    static void readLanguageTable();
    /// The stored language, 0..29; a stored value outside that range is clamped (and logged).
    static int getLanguageIndex();
    /// Stores the language; a value outside 0..29 is refused and logged.
    static void setLanguageIndex(int n);
    /// Language table text of id 0..749 in the current language; empty outside.
    static std::string getStringById(int id);
    /// Text id 0..199 of a feature file (as "hit_farm.csv") in the current language. The file is
    /// read only when it differs from the one read last; a missing file gives empty texts.
    static std::string getText(std::string_view file, int id);
    /// The feature file whose texts are held; empty when none is.
    static const std::string& lastLangFile();

    /// The picker position (0-based button index) of the current language.
    static int languageSlot();
    /// The picker position of a language; 0 outside 0..29.
    static int slotOfLanguage(int language);
    /// The language at a picker position; 0 outside 0..29.
    static int languageAtSlot(int slot);

    /// True for the languages that wrap between characters rather than words.
    static bool wrapsByCharacter(int language);
    /// The font file for texts of a language that are not plain ASCII.
    static std::string fontOfLanguage(int language);
    /// The font for a text in the current language: the west font for empty or printable-ASCII text.
    static std::string fontForText(std::string_view text);
    /// How far a label may grow when it is fitted (1.3 for language 29, else 1.05).
    static float maxFitScale(int language);

    /// The text broken into `lines` lines (current language's rule); a line break it holds stays,
    /// each paragraph keeping a line of its own. `lines` < 1 is refused and gives the text unchanged.
    static std::string wrapTextLines(std::string_view text, int lines);
    static std::string wrapTextLines(std::string_view text, int lines, int language);
    /// Decimal n with "," between groups of three; a minus sign stays in front.
    static std::string formatThousands(int n);
    static std::string formatThousandsText(std::string_view digits);

    // --- labels -------------------------------------------------------------------------------
    // A label is a text widget (eng::ui::Text) or a plain eng::Label; any other node, or none, is
    // logged and left alone.

    /// Sets the text, applies the language font and fits the label to its layout box: the
    /// label's custom property "W*H" (a label without one keeps its scale).
    static void setLangString(eng::Node* label, std::string_view text);
    static void setLangStringById(eng::Node* label, int id);
    /// The language table text of id wrapped into `lines` lines, then setLangString.
    static void setLangStringByIdWrapped(eng::Node* label, int id, int lines);
    static void setLangStringFormat(eng::Node* label, int id, int lines) { setLangStringByIdWrapped(label, id, lines); }
    /// Wraps text into `lines` lines, writes the result back into text, then setLangString.
    static void setLangStringWrapped(eng::Node* label, std::string& text, int lines);
    /// Applies the language font, then scales the label to fit box (points).
    static void fitLabelScale(eng::Node* label, eng::Vec2 box);
    static void fitTextScale(eng::Node* label, eng::Vec2 box) { fitLabelScale(label, box); }
    /// Sets the font that fontForText gives for the label's text.
    static void applyLanguageFont(eng::Node* label);
    /// The scale that fits a content size into a box in a language; 0 when either has no area
    /// (the label then keeps its scale). `tallerBox` counts the box height 1.3 times in language 29.
    static float fitScale(eng::Size content, eng::Vec2 box, int language, bool tallerBox);

    /// Another name of getText.
    static std::string getString(std::string_view file, int id) { return getText(file, id); }

    /// A text that was asked for and has none in any language (its row in a file that was read
    /// is missing or blank): the label it was meant for shows nothing. A missing file is logged
    /// as such instead.
    struct EmptyText
    {
        std::string file; // "hit.csv" for the language table
        int id;
        bool operator==(const EmptyText&) const = default;
    };
    /// The empty texts asked for since start-up (or reset), in the order first asked; each is also
    /// logged once.
    static const std::vector<EmptyText>& emptyTextsAsked();

    /// Forgets both tables, the feature file and the empty texts asked for (tests).
    static void reset();
};

// The free forms the screens call.
inline std::string getStringById(int id)
{
    return LangText::getStringById(id);
}
inline void setLangString(eng::Node* label, std::string_view text)
{
    LangText::setLangString(label, text);
}
inline void setLangStringById(eng::Node* label, int id)
{
    LangText::setLangStringById(label, id);
}
inline void setLangStringFormat(eng::Node* label, int id, int lines)
{
    LangText::setLangStringFormat(label, id, lines);
}
inline void setLangStringByIdWrapped(eng::Node* label, int id, int lines)
{
    LangText::setLangStringByIdWrapped(label, id, lines);
}
inline void setLangStringWrapped(eng::Node* label, std::string& text, int lines)
{
    LangText::setLangStringWrapped(label, text, lines);
}
inline void fitTextScale(eng::Node* label, eng::Vec2 box)
{
    LangText::fitLabelScale(label, box);
}
