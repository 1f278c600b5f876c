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
    std::string field;
    const auto storeField = [&]
    {
        if (id >= ids_)
            return; // counted once per row, at its end
        if (column >= kLanguages)
        {
            ++fieldsDropped;
            return;
        }
        std::string& slot = texts_[size_t(id) * kLanguages + size_t(column)];
        if (utf8::isValid(field))
            slot = field;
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
            storeField();
            field.clear();
            ++column;
        }
        else if (c == '\n')
        {
            storeField();
            field.clear();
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
            field += '\n';
        else
            field += c;
    }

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
