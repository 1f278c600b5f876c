#include "src/core/Utf8.h"

#include "engine/base/Utf8.h"

#include <cstdint>
#include <cstring>

namespace utf8
{

namespace
{

// The top bit of each of eight bytes: set only in the bytes of a multi-byte sequence.
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The code point at text[pos], advancing pos past it; false for a malformed sequence.
bool next(std::string_view text, size_t& pos, char32_t& cp)
{
    const eng::Utf8Sequence s = eng::decodeUtf8At(text, pos);
    if (s.length == 0)
        return false;
    cp = s.codePoint;
    pos += s.length;
    return true;
}

} // namespace

bool decode(std::string_view text, std::vector<char32_t>& out)
{
    out.clear();
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        if (!next(text, pos, cp))
            return false;
        out.push_back(cp);
    }
    return true;
}

bool isValid(std::string_view text)
{
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        // Runs of ASCII, most of most texts, are passed over eight bytes at a time.
        while (pos + 8 <= text.size())
        {
            uint64_t eight = 0;
            std::memcpy(&eight, text.data() + pos, 8);
            if ((eight & kHighBits) != 0)
                break;
            pos += 8;
        }
        if (pos < text.size() && !next(text, pos, cp))
            return false;
    }
    return true;
}

void append(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += char(cp);
    else if (cp < 0x800)
    {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    else
    {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace utf8
