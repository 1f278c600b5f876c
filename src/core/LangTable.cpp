#include "src/core/LangTable.h"

#include "engine/base/Log.h"
#include "src/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

const std::string kEmpty;

} // namespace

LangTable::LangTable(int ids) : fields_(size_t(std::max(ids, 0)) * kLanguages), ids_(std::max(ids, 0)) {}

const std::string& LangTable::text(int id, int language) const
{
    if (id < 0 || id >= ids_ || language < 0 || language >= kLanguages)
    {
        ENG_LOGW("LangText: text id %d, language %d is outside the table (%d ids); empty text", id, language, ids_);
        return kEmpty;
    }
    std::vector<std::string>& texts = languages_[language];
    if (texts.empty())
        makeLanguage(language);
    return texts[size_t(id)];
}

void LangTable::makeLanguage(int language) const
{
    std::vector<std::string>& texts = languages_[language];
    texts.resize(size_t(ids_));
    for (int id = 0; id < ids_; ++id)
    {
        const Field& f = fields_[size_t(id) * kLanguages + size_t(language)];
        std::string& out = texts[size_t(id)];
        out.assign(text_, f.start, f.size);
        if (f.lineBreaks)
            std::replace(out.begin(), out.end(), kLineBreakMark, '\n');
    }
}

bool LangTable::sameAsHeld(const uint8_t* scrambled, size_t size, size_t at) const
{
    // Eight bytes at a time: the whole table is compared at every launch.
    const auto* held = reinterpret_cast<const uint8_t*>(text_.data()) + at;
    constexpr uint64_t kXorWord = 0x0101010101010101ull * kXorByte;
    uint64_t differ = 0;
    size_t i = 0;
    for (; i + 8 <= size; i += 8)
    {
        uint64_t a, b;
        std::memcpy(&a, scrambled + i, 8);
        std::memcpy(&b, held + i, 8);
        differ |= a ^ kXorWord ^ b;
    }
    for (; i < size; ++i)
        differ |= uint8_t((scrambled[i] ^ kXorByte) ^ held[i]);
    return differ == 0;
}

void LangTable::clear()
{
    forgetFields();
    text_.clear();
}

void LangTable::forgetFields()
{
    clean_ = false;
    cleanName_.clear();
    cleanStamp_ = {};
    std::fill(fields_.begin(), fields_.end(), Field{});
    for (std::vector<std::string>& texts : languages_)
        texts.clear();
}

bool LangTable::load(eng::ResourceFile& file, std::string_view name)
{
    const bool again = clean_ && name == cleanName_;
    // The file clean read last, unchanged since (FileStamp): text_ holds its bytes.
    if (again && file.stamp().unchangedSince(cleanStamp_))
        return true;
    const size_t size = file.size();
    // The file's first bytes that text_ holds unscrambled.
    size_t held = 0;
    if (again && size == text_.size())
    {
        // A launch reads the same file again: bytes a clean read already holds are kept, with the
        // language texts made from them, instead of being unscrambled, checked and indexed again.
        // They are compared piece by piece as they are read, so no copy of the file is made.
        std::array<uint8_t, kComparedPiece> piece;
        bool same = true;
        while (same && held < size)
        {
            const size_t bytes = std::min(piece.size(), size - held);
            if (!file.read(piece.data(), bytes))
                return loadText({}, name);
            same = sameAsHeld(piece.data(), bytes, held);
            if (!same)
                unscramble(piece.data(), bytes, held);
            held += bytes;
        }
        if (same)
        {
            cleanStamp_ = file.stamp();
            return true;
        }
    }
    else
        text_.resize(size);
    // The rest straight into the text, unscrambled where it lies.
    auto* rest = reinterpret_cast<uint8_t*>(text_.data()) + held;
    if (!file.read(rest, size - held))
        return loadText({}, name);
    unscramble(rest, size - held, held);
    forgetFields();
    const bool readSome = read(name);
    if (clean_)
        cleanStamp_ = file.stamp();
    return readSome;
}

void LangTable::unscramble(const uint8_t* scrambled, size_t size, size_t at)
{
    std::transform(scrambled, scrambled + size, text_.begin() + std::ptrdiff_t(at),
                   [](uint8_t b) { return char(b ^ kXorByte); });
}

bool LangTable::loadText(std::string_view text, std::string_view name)
{
    clear();
    text_.assign(text);
    return read(name);
}

bool LangTable::read(std::string_view name)
{
    const std::string_view text = text_;
    const int nameLen = int(name.size());
    const char* nameText = name.data();
    if (text.size() < kByteOrderMark.size())
    {
        ENG_LOGW("LangText: '%.*s' is %zu bytes, too short for a language file; all texts empty", nameLen, nameText,
                 text.size());
        return false;
    }
    size_t pos = 0;
    if (text.starts_with(kByteOrderMark))
        pos = kByteOrderMark.size();
    else
        ENG_LOGW("LangText: '%.*s' has no byte-order mark; read from its first byte", nameLen, nameText);

    int id = 0, column = 0;
    int rowsDropped = 0, fieldsDropped = 0, shortRows = 0, badFields = 0;
    int firstShortRow = -1, firstBadRow = -1;
    // Text split at ASCII bytes stays well-formed, and the line-break mark is ASCII too: one
    // check of the whole text stands for every field's, and only a text that fails it is checked
    // field by field.
    const bool allValid = utf8::isValid(text.substr(pos));
    // The field being read started at `start`; `marks` when it holds a line-break mark.
    size_t start = pos;
    bool marks = false;
    const auto storeField = [&](size_t end)
    {
        if (id >= ids_)
            return; // counted once per row, at its end
        if (column >= kLanguages)
        {
            ++fieldsDropped;
            return;
        }
        if (allValid || utf8::isValid(text.substr(start, end - start)))
            fields_[size_t(id) * kLanguages + size_t(column)] = {uint32_t(start), uint32_t(end - start), marks};
        else
        {
            ++badFields;
            if (firstBadRow < 0)
                firstBadRow = id;
        }
    };

    // strcspn stops at the separators and at a NUL: the string's own end, or a NUL byte inside a
    // field, which is passed over.
    static constexpr char kStops[] = {'\t', '\n', kLineBreakMark, '\0'};
    const char* const bytes = text_.c_str();
    for (; (pos += std::strcspn(bytes + pos, kStops)) < text.size(); ++pos)
    {
        const char c = text[pos];
        if (c == '\t')
        {
            storeField(pos);
            start = pos + 1;
            marks = false;
            ++column;
        }
        else if (c == '\n')
        {
            storeField(pos);
            start = pos + 1;
            marks = false;
            if (id >= ids_)
                ++rowsDropped;
            else if (column + 1 < kLanguages)
            {
                ++shortRows;
                if (firstShortRow < 0)
                    firstShortRow = id;
            }
            if (id < ids_)
                ++id;
            column = 0;
        }
        else if (c == kLineBreakMark)
            marks = true;
    }

    const int rows = id;
    if (start < text.size() || column > 0)
    {
        // A cut-off row is dropped whole, with the fields its tabs had already stored.
        if (id < ids_)
            for (int language = 0; language < kLanguages; ++language)
                fields_[size_t(id) * kLanguages + size_t(language)] = {};
        ENG_LOGW("LangText: '%.*s' ends inside row %d without a line feed; that row is ignored", nameLen, nameText,
                 rows);
    }
    if (rowsDropped > 0)
        ENG_LOGW("LangText: '%.*s' has %d rows beyond the %d the table holds; ignored", nameLen, nameText, rowsDropped,
                 ids_);
    if (fieldsDropped > 0)
        ENG_LOGW("LangText: '%.*s' has %d fields beyond %d languages; ignored", nameLen, nameText, fieldsDropped,
                 kLanguages);
    if (shortRows > 0)
        ENG_LOGW("LangText: '%.*s' has %d rows with fewer than %d fields (first: id %d); their missing languages "
                 "are empty",
                 nameLen, nameText, shortRows, kLanguages, firstShortRow);
    if (badFields > 0)
        ENG_LOGW("LangText: '%.*s' has %d texts that are not UTF-8 (first: id %d); they read empty", nameLen, nameText,
                 badFields, firstBadRow);
    if (rows == 0)
    {
        ENG_LOGW("LangText: '%.*s' holds no complete row; all texts empty", nameLen, nameText);
        return false;
    }
    // Only a read that logged nothing is kept for the next load of the same bytes, so a damaged
    // file logs its lines at every read.
    clean_ = text.starts_with(kByteOrderMark) && start >= text.size() && column == 0 && rowsDropped == 0 &&
             fieldsDropped == 0 && shortRows == 0 && badFields == 0;
    if (clean_)
        cleanName_.assign(name);
    return true;
}
