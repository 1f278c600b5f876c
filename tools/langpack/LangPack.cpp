/*
 * Turns a tab-separated text source into the bytes of a language file. packText reads the source
 * line by line into a table of rows, then joins the table into one text; pack hands that text to
 * scramble only if no error was recorded. Errors collect in a list instead of ending the parse, so
 * one run can report several bad lines.
 */
#include "tools/langpack/LangPack.h"

#include "src/core/LangTable.h"

#include <charconv>

namespace langpack
{

namespace
{

// The parts are views into the caller's buffer and must not outlive it. Empty parts are kept, so
// "5\t\tx" gives "5", "" and "x", and an empty line still gives one part.
std::vector<std::string_view> split(std::string_view line, char sep)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t end = line.find(sep, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The whole text must be a number: "12x" fails, yet leaves 12 in out.
bool parseInt(std::string_view text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string packText(std::string_view source, std::vector<std::string>& errors)
{
    constexpr int kLanguages = LangTable::kLanguages;
    constexpr int kMaxRows = 10000;
    const auto fail = [&](int lineNo, const std::string& what)
    { errors.push_back("line " + std::to_string(lineNo) + ": " + what); };

    // -1 means no @rows line yet; 0 means one was refused or came too late.
    int rows = -1;
    std::vector<std::vector<std::string>> table;
    // Starting at -1 lets id 0 come first and makes the order check refuse negative ids before
    // they can index the table.
    int lastId = -1;
    int lineNo = 0;
    for (std::string_view line : split(source, '\n'))
    {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.starts_with("//"))
            continue;
        if (line.starts_with("@rows"))
        {
            std::string_view count = line.substr(5);
            while (!count.empty() && count.front() == ' ')
                count.remove_prefix(1);
            if (rows >= 0)
            {
                fail(lineNo, "a second @rows");
                continue;
            }
            if (!parseInt(count, rows) || rows <= 0 || rows > kMaxRows)
            {
                fail(lineNo, "@rows needs a count from 1 to " + std::to_string(kMaxRows));
                // Overwrites whatever a refused count left behind, so the table is sized to zero
                // rows.
                rows = 0;
            }
            table.assign(size_t(rows), std::vector<std::string>(kLanguages));
            continue;
        }
        if (rows < 0)
        {
            fail(lineNo, "@rows must come before the first text");
            // Keeps this error from repeating on every later text line.
            rows = 0;
            continue;
        }
        const std::vector<std::string_view> fields = split(line, '\t');
        int id = 0;
        if (!parseInt(fields[0], id))
        {
            fail(lineNo, "'" + std::string(fields[0]) + "' is not a text id");
            continue;
        }
        if (id <= lastId)
        {
            fail(lineNo, "id " + std::to_string(id) + " does not follow id " + std::to_string(lastId));
            continue;
        }
        if (id >= rows)
        {
            fail(lineNo, "id " + std::to_string(id) + " is outside the " + std::to_string(rows) + " rows");
            continue;
        }
        // Set before the text checks, so a row refused for its texts still counts for the order.
        lastId = id;
        if (fields.size() < 2 || fields[1].empty())
        {
            fail(lineNo, "id " + std::to_string(id) + " has no English text");
            continue;
        }
        if (fields.size() > size_t(kLanguages) + 1)
        {
            fail(lineNo, "id " + std::to_string(id) + " has more than " + std::to_string(kLanguages) + " texts");
            continue;
        }
        std::vector<std::string>& row = table[size_t(id)];
        for (int language = 0; language < kLanguages; ++language)
        {
            // Field 0 is the id. For "7\tHello\t\tHola", language 1 falls back to Hello and
            // language 2 gets Hola.
            const size_t field = size_t(language) + 1;
            const bool given = field < fields.size() && !fields[field].empty();
            row[size_t(language)] = std::string(given ? fields[field] : fields[1]);
        }
    }
    if (rows < 0)
        fail(lineNo, "no @rows line");

    std::string out(LangTable::kByteOrderMark);
    for (const std::vector<std::string>& row : table)
    {
        for (int language = 0; language < kLanguages; ++language)
        {
            if (language > 0)
                out += '\t';
            out += row[size_t(language)];
        }
        out += '\n';
    }
    return out;
}

std::vector<uint8_t> scramble(std::string_view text)
{
    std::vector<uint8_t> bytes(text.size());
    // XOR undoes itself, so a second pass restores the text. The byte-order mark is scrambled too.
    for (size_t i = 0; i < text.size(); ++i)
        bytes[i] = uint8_t(uint8_t(text[i]) ^ LangTable::kXorByte);
    return bytes;
}

Result pack(std::string_view source)
{
    Result result;
    const std::string text = packText(source, result.errors);
    if (result.ok())
        result.bytes = scramble(text);
    return result;
}

} // namespace langpack
