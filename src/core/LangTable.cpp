#include "src/core/LangTable.h"

#include "engine/base/Log.h"
#include "src/core/Utf8.h"

#include <algorithm>

namespace
{

const std::string kEmpty;

} // namespace

LangTable::LangTable(int ids) : texts_(size_t(std::max(ids, 0)) * kLanguages), ids_(std::max(ids, 0)) {}

const std::string& LangTable::text(int id, int language) const
{
    if (id < 0 || id >= ids_ || language < 0 || language >= kLanguages)
    {
        ENG_LOGW("LangText: text id %d, language %d is outside the table (%d ids); empty text", id, language, ids_);
        return kEmpty;
    }
    return texts_[size_t(id) * kLanguages + size_t(language)];
}

void LangTable::clear()
{
    for (std::string& t : texts_)
        t.clear();
}

bool LangTable::load(const std::vector<uint8_t>& scrambled, std::string_view name)
{
    std::string text(scrambled.size(), '\0');
    std::transform(scrambled.begin(), scrambled.end(), text.begin(), [](uint8_t b) { return char(b ^ kXorByte); });
    return loadText(text, name);
}

bool LangTable::loadText(std::string_view text, std::string_view name)
{
    const int nameLen = int(name.size());
    const char* nameText = name.data();
    clear();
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
    // Text split at ASCII bytes stays well-formed, so one check of the whole text stands for every
    // field's; only a text that fails it is checked field by field.
    const bool allValid = utf8::isValid(text.substr(pos));
    // A field is the bytes since `start`, after what `field` gathered up to a line-break mark.
    std::string field;
    size_t start = pos;
    const auto storeField = [&](size_t end)
    {
        if (id >= ids_)
            return; // counted once per row, at its end
        if (column >= kLanguages)
        {
            ++fieldsDropped;
            return;
        }
        std::string_view value = text.substr(start, end - start);
        if (!field.empty())
        {
            field += value;
            value = field;
        }
        if (allValid || utf8::isValid(value))
            texts_[size_t(id) * kLanguages + size_t(column)].assign(value);
        else
        {
            ++badFields;
            if (firstBadRow < 0)
                firstBadRow = id;
        }
    };

    for (; pos < text.size(); ++pos)
    {
        const char c = text[pos];
        if (c == '\t')
        {
            storeField(pos);
            field.clear();
            start = pos + 1;
            ++column;
        }
        else if (c == '\n')
        {
            storeField(pos);
            field.clear();
            start = pos + 1;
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
        {
            field.append(text.substr(start, pos - start));
            field += '\n';
            start = pos + 1;
        }
    }
    field.append(text.substr(start));

    const int rows = id;
    if (!field.empty() || column > 0)
    {
        // A cut-off row is dropped whole, with the fields its tabs had already stored.
        if (id < ids_)
            for (int language = 0; language < kLanguages; ++language)
                texts_[size_t(id) * kLanguages + size_t(language)].clear();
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
    return true;
}
