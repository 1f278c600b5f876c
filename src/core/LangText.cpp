#include "src/core/LangText.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/core/LangTable.h"
#include "src/core/StringTable.h"
#include "src/core/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <memory>
#include <vector>

static_assert(LangText::kLanguages == LangTable::kLanguages);

namespace
{

// Picker position of each language; the picker lists the languages in its own order.
constexpr std::array<int, LangText::kLanguages> kSlotOfLanguage = {
    0, 2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 24, 22, 12, 20, 27, 21, 13, 23, 26, 16, 11, 14, 25, 17, 18, 15, 19, 28, 29,
};

constexpr std::array<int, LangText::kLanguages> invert(const std::array<int, LangText::kLanguages>& slots)
{
    std::array<int, LangText::kLanguages> languages{};
    for (int language = 0; language < LangText::kLanguages; ++language)
        languages[size_t(slots[size_t(language)])] = language;
    return languages;
}

constexpr std::array<int, LangText::kLanguages> kLanguageAtSlot = invert(kSlotOfLanguage);

// Languages written without blanks between words, broken between characters.
constexpr std::array<int, 10> kCharacterWrapped = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
// Languages with a font of their own: the character-wrapped ones and 29.
constexpr std::array<int, 11> kOwnFont = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};
constexpr int kLargerFitLanguage = 29;
constexpr const char* kWestFont = "file/modifierall_west.ttf";

bool contains(const auto& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One paragraph of a text to wrap (no line break in it), cut into pieces: code points for the
// languages wrapped by characters, else words, each keeping the blanks that follow it (a word
// starts where a non-blank follows a blank).
struct Paragraph
{
    std::string encoded; // the code points encoded again, which the pieces view
    std::vector<std::string_view> pieces;
    size_t lines = 1;

    /// False when the text of a language wrapped by characters is not UTF-8.
    bool split(std::string_view text, bool byCharacter)
    {
        if (!byCharacter)
        {
            size_t start = 0;
            for (size_t i = 1; i < text.size(); ++i)
                if (text[i] != ' ' && text[i - 1] == ' ')
                {
                    pieces.push_back(text.substr(start, i - start));
                    start = i;
                }
            if (!text.empty())
                pieces.push_back(text.substr(start));
            return true;
        }
        std::vector<char32_t> codePoints;
        if (!utf8::decode(text, codePoints))
            return false;
        std::vector<size_t> ends;
        for (char32_t cp : codePoints)
        {
            utf8::append(encoded, cp);
            ends.push_back(encoded.size());
        }
        size_t start = 0;
        for (size_t end : ends)
        {
            pieces.push_back(std::string_view(encoded).substr(start, end - start));
            start = end;
        }
        return true;
    }

    /// Its lines into out: with n pieces, each line gets n / lines of them and the first
    /// n % lines lines one more, joined as they are, with a line break between lines.
    void join(std::string& out) const
    {
        const size_t n = pieces.size(), per = n / lines, extra = n % lines;
        size_t next = 0;
        for (size_t line = 0; line < lines; ++line)
        {
            if (line > 0)
                out += '\n';
            const size_t count = per + (line < extra ? 1 : 0);
            for (size_t i = 0; i < count; ++i)
                out += pieces[next++];
        }
    }
};

// What the label functions need of a text widget or a plain label.
struct LabelView
{
    eng::ui::Text* text = nullptr;
    eng::Label* label = nullptr;

    static LabelView of(eng::Node* node, const char* what)
    {
        LabelView view;
        if ((view.text = dynamic_cast<eng::ui::Text*>(node)) == nullptr)
            view.label = dynamic_cast<eng::Label*>(node);
        if (!view)
            ENG_LOGW("LangText: %s: %s is not a text label; left alone", what,
                     node ? ("'" + node->name() + "'").c_str() : "no label");
        return view;
    }
    explicit operator bool() const { return text || label; }
    eng::Node* node() const { return text ? static_cast<eng::Node*>(text) : label; }
    const std::string& string() const { return text ? text->text() : label->string(); }
    void setString(std::string_view s) const
    {
        if (text)
            text->setText(s);
        else
            label->setString(s);
    }
    void setFont(std::string_view font) const
    {
        if (text)
            text->setFontFile(font);
        else
            label->setTtfFont(font);
    }
};

// A leading decimal number of a custom-property part; text that is no number reads 0.
int leadingInt(std::string_view part)
{
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

// Fits a label to the "W*H" box of its custom property, when it has one.
void fitToLayoutBox(const LabelView& view)
{
    const std::string& property = view.node()->extensionData();
    if (property.size() < 3)
        return;
    const size_t star = property.find('*');
    if (star == std::string::npos)
        return;
    const std::string_view rest = std::string_view(property).substr(star + 1);
    const int width = leadingInt(std::string_view(property).substr(0, star));
    const int height = leadingInt(rest.substr(0, rest.find('*')));
    const float scale = LangText::fitScale(view.node()->contentSize(), {float(width), float(height)},
                                           LangText::getLanguageIndex(), true);
    if (scale > 0)
        view.node()->setScale(scale);
}

bool inLanguageRange(int n)
{
    return n >= 0 && n < LangText::kLanguages;
}

// Feature tables kept read: the map's icons and bars ask for several files in turn.
constexpr size_t kFeatureTablesKept = 3;

struct Texts
{
    LangTable table{LangText::kTableIds};
    // The feature tables read, the held file's first. Going back to a file read before reads
    // nothing when its stamp proves it unchanged, else its bytes, and the same bytes keep the
    // texts read from them.
    std::vector<std::unique_ptr<LangTable>> features;
    std::string featureFile;
    bool tableRead = false; // a missing table logs once; its empty texts are not noted one by one
    std::vector<LangText::EmptyText> emptyAsked;
};

Texts& texts()
{
    static Texts instance;
    return instance;
}

/// The table to read `path` into, moved to the front: the one holding it read cleanly, else a new
/// one while fewer than kFeatureTablesKept are kept, else the longest unused.
LangTable& featureTableFor(Texts& t, std::string_view path)
{
    auto it = std::find_if(t.features.begin(), t.features.end(),
                           [&](const std::unique_ptr<LangTable>& table) { return table->holdsClean(path); });
    if (it == t.features.end())
    {
        if (t.features.size() < kFeatureTablesKept)
            t.features.push_back(std::make_unique<LangTable>(LangText::kFeatureIds));
        it = t.features.end() - 1;
    }
    std::rotate(t.features.begin(), it, it + 1);
    return *t.features.front();
}

} // namespace

void LangText::readLanguageTable()
{
    eng::ResourceFile file = eng::Resources::shared().open(kTableFile, false);
    if (!file.found())
    {
        texts().table.clear();
        texts().tableRead = false;
        ENG_LOGW("LangText: language table '%s' is missing; all texts empty", kTableFile);
    }
    else
        texts().tableRead = texts().table.load(file, kTableFile);
    // Everything after start-up's text step may use string-table names; the table unscrambles once.
    unscrambleStringTable();
}

int LangText::getLanguageIndex()
{
    const int stored = eng::KeyValueStore::shared().getInt(kLanguageKey, 0);
    if (inLanguageRange(stored))
        return stored;
    const int clamped = std::clamp(stored, 0, kLanguages - 1);
    eng::logOnce(eng::formatString("LangText: hit_index %d", stored), eng::LogLevel::Warn,
                 eng::formatString("LangText: stored \"%s\" %d is outside 0..%d; language %d is used", kLanguageKey,
                                   stored, kLanguages - 1, clamped));
    return clamped;
}

void LangText::setLanguageIndex(int n)
{
    if (!inLanguageRange(n))
    {
        ENG_LOGW("LangText: language %d is outside 0..%d; \"%s\" left as it is", n, kLanguages - 1, kLanguageKey);
        return;
    }
    eng::KeyValueStore::shared().setInt(kLanguageKey, n);
}

namespace
{

// Ids outside a table are refused with their own log line; an id inside it whose text is
// empty is a text the build lacks, noted once.
void noteIfEmpty(const std::string& text, std::string_view file, int id, int ids)
{
    if (!text.empty() || id < 0 || id >= ids)
        return;
    std::vector<LangText::EmptyText>& asked = texts().emptyAsked;
    LangText::EmptyText empty{std::string(file), id};
    if (std::find(asked.begin(), asked.end(), empty) != asked.end())
        return;
    ENG_LOGW("LangText: text %d of '%s' is empty", id, empty.file.c_str());
    asked.push_back(std::move(empty));
}

} // namespace

std::string LangText::getStringById(int id)
{
    std::string text = texts().table.text(id, getLanguageIndex());
    if (texts().tableRead)
        noteIfEmpty(text, "hit.csv", id, kTableIds);
    return text;
}

std::string LangText::getText(std::string_view file, int id)
{
    Texts& t = texts();
    if (id < 0 || id >= kFeatureIds)
    {
        ENG_LOGW("LangText: text id %d of '%.*s' is outside 0..%d; empty text", id, int(file.size()), file.data(),
                 kFeatureIds - 1);
        return {};
    }
    if (file != t.featureFile || t.featureFile.empty())
    {
        // One feature file is held at a time; a new one replaces every text of the old, so no
        // row the new file lacks shows the old feature's text.
        const std::string path = std::string(kFolder) + std::string(file);
        eng::ResourceFile found = file.empty() ? eng::ResourceFile() : eng::Resources::shared().open(path, false);
        if (!found.found())
        {
            t.featureFile.clear();
            ENG_LOGW("LangText: language file '%s' is missing; its texts are empty", path.c_str());
            return {};
        }
        featureTableFor(t, path).load(found, path);
        t.featureFile = file;
    }
    std::string text = t.features.front()->text(id, getLanguageIndex());
    noteIfEmpty(text, file, id, kFeatureIds);
    return text;
}

const std::vector<LangText::EmptyText>& LangText::emptyTextsAsked()
{
    return texts().emptyAsked;
}

const std::string& LangText::lastLangFile()
{
    return texts().featureFile;
}

int LangText::languageSlot()
{
    return slotOfLanguage(getLanguageIndex());
}

int LangText::slotOfLanguage(int language)
{
    if (!inLanguageRange(language))
    {
        ENG_LOGW("LangText: language %d is outside 0..%d; picker position 0", language, kLanguages - 1);
        return 0;
    }
    return kSlotOfLanguage[size_t(language)];
}

int LangText::languageAtSlot(int slot)
{
    if (!inLanguageRange(slot))
    {
        ENG_LOGW("LangText: picker position %d is outside 0..%d; language 0", slot, kLanguages - 1);
        return 0;
    }
    return kLanguageAtSlot[size_t(slot)];
}

bool LangText::wrapsByCharacter(int language)
{
    return contains(kCharacterWrapped, language);
}

std::string LangText::fontOfLanguage(int language)
{
    if (contains(kOwnFont, language))
        return "file/modifier" + std::to_string(language) + ".ttf";
    return kWestFont;
}

std::string LangText::fontForText(std::string_view text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
    return plain ? std::string(kWestFont) : fontOfLanguage(getLanguageIndex());
}

float LangText::maxFitScale(int language)
{
    return language == kLargerFitLanguage ? 1.3f : 1.05f;
}

std::string LangText::wrapTextLines(std::string_view text, int lines)
{
    return wrapTextLines(text, lines, getLanguageIndex());
}

std::string LangText::wrapTextLines(std::string_view text, int lines, int language)
{
    if (lines < 1)
    {
        ENG_LOGW("LangText: cannot wrap into %d lines; text left as it is", lines);
        return std::string(text);
    }
    // A line break the text already holds (a "#" of the language file) is the writer's: each
    // paragraph between them keeps at least one line of its own, and the lines still wanted go,
    // one at a time, to the paragraph with the most pieces a line. Wrapping the whole text instead
    // put its break inside a line and showed one line more than asked ("Buy this pack#now!" in two
    // lines gave "Buy this / pack / now!").
    // A deque: a paragraph's pieces may view its own encoded text, which must not move.
    std::deque<Paragraph> paragraphs;
    size_t pos = 0;
    while (true)
    {
        const size_t end = std::min(text.find('\n', pos), text.size());
        Paragraph& p = paragraphs.emplace_back();
        if (!p.split(text.substr(pos, end - pos), wrapsByCharacter(language)))
        {
            ENG_LOGW("LangText: text to wrap is not UTF-8; empty text");
            return {};
        }
        if (end == text.size())
            break;
        pos = end + 1;
    }
    if (paragraphs.size() == 1 && paragraphs.front().pieces.empty())
        return {};
    if (paragraphs.size() == 1)
        paragraphs.front().lines = size_t(lines);
    else
        for (size_t extra = size_t(std::max(0, lines - int(paragraphs.size()))); extra > 0; --extra)
        {
            Paragraph* fullest = nullptr;
            for (Paragraph& p : paragraphs)
                if (p.pieces.size() > p.lines &&
                    (!fullest || p.pieces.size() * fullest->lines > fullest->pieces.size() * p.lines))
                    fullest = &p;
            if (!fullest)
                break; // every piece has a line of its own
            ++fullest->lines;
        }
    std::string out;
    out.reserve(text.size() + size_t(lines));
    for (size_t i = 0; i < paragraphs.size(); ++i)
    {
        if (i > 0)
            out += '\n';
        paragraphs[i].join(out);
    }
    return out;
}

std::string LangText::formatThousands(int n)
{
    const long long value = n;
    if (value < 0)
        return "-" + formatThousandsText(std::to_string(-value));
    return formatThousandsText(std::to_string(value));
}

std::string LangText::formatThousandsText(std::string_view digits)
{
    // The sign is not a digit: grouping it would put a comma behind it ("-,123").
    std::string sign;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
    {
        sign = digits.front();
        digits.remove_prefix(1);
    }
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return sign + out;
}

float LangText::fitScale(eng::Size content, eng::Vec2 box, int language, bool tallerBox)
{
    // An empty text or a box without area has no scale to fit: scaling by it would divide by
    // zero or hide the label.
    if (content.width <= 0 || content.height <= 0 || box.x <= 0 || box.y <= 0)
        return 0;
    const float sx = box.x / content.width;
    float sy = box.y / content.height;
    if (tallerBox && language == kLargerFitLanguage)
        sy *= 1.3f;
    return std::min(std::min(sx, sy), maxFitScale(language));
}

void LangText::applyLanguageFont(eng::Node* node)
{
    if (const LabelView view = LabelView::of(node, "applyLanguageFont"))
        view.setFont(fontForText(view.string()));
}

void LangText::setLangString(eng::Node* node, std::string_view text)
{
    const LabelView view = LabelView::of(node, "setLangString");
    if (!view)
        return;
    view.setString(text);
    view.setFont(fontForText(text));
    fitToLayoutBox(view);
}

void LangText::setLangStringById(eng::Node* node, int id)
{
    setLangString(node, getStringById(id));
}

void LangText::setLangStringByIdWrapped(eng::Node* node, int id, int lines)
{
    setLangString(node, wrapTextLines(getStringById(id), lines));
}

void LangText::setLangStringWrapped(eng::Node* node, std::string& text, int lines)
{
    text = wrapTextLines(text, lines);
    setLangString(node, text);
}

void LangText::fitLabelScale(eng::Node* node, eng::Vec2 box)
{
    const LabelView view = LabelView::of(node, "fitLabelScale");
    if (!view)
        return;
    view.setFont(fontForText(view.string()));
    const float scale = fitScale(node->contentSize(), box, getLanguageIndex(), false);
    if (scale > 0)
        node->setScale(scale);
}

void LangText::reset()
{
    Texts& t = texts();
    t.table.clear();
    t.features.clear();
    t.featureFile.clear();
    t.tableRead = false;
    t.emptyAsked.clear();
}
