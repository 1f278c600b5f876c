#include "platform/Utf16.h"

#include <cstdint>

namespace platform
{
namespace
{

constexpr char16_t kReplacement = 0xFFFD;

struct Lead
{
    int length;         // bytes in the sequence, 0 for a byte that cannot start one
    uint32_t bits;      // payload bits of the lead byte
    uint8_t secondLow;  // valid range of the second byte (it rules out overlongs,
    uint8_t secondHigh; // surrogates and values above U+10FFFF)
};

Lead classify(uint8_t b)
{
    if (b < 0x80)
        return {1, b, 0, 0};
    if (b >= 0xC2 && b <= 0xDF)
        return {2, b & 0x1Fu, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, b & 0x0Fu, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, b & 0x0Fu, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, b & 0x0Fu, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, b & 0x07u, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, b & 0x07u, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, b & 0x07u, 0x80, 0x8F};
    return {0, 0, 0, 0};
}

} // namespace

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const Lead lead = classify(uint8_t(text[i]));
        if (lead.length == 1)
        {
            out.push_back(char16_t(lead.bits));
            ++i;
            continue;
        }
        if (lead.length == 0)
        {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Take continuation bytes while they are valid; a sequence cut short is one U+FFFD and
        // decoding resumes at the byte that broke it.
        uint32_t cp = lead.bits;
        size_t taken = 1;
        while (taken < size_t(lead.length) && i + taken < text.size())
        {
            const uint8_t c = uint8_t(text[i + taken]);
            const uint8_t low = taken == 1 ? lead.secondLow : 0x80;
            const uint8_t high = taken == 1 ? lead.secondHigh : 0xBF;
            if (c < low || c > high)
                break;
            cp = (cp << 6) | (c & 0x3Fu);
            ++taken;
        }
        i += taken;
        if (taken < size_t(lead.length))
        {
            out.push_back(kReplacement);
            continue;
        }
        if (cp > 0xFFFF)
        {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        }
        else
        {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

bool isPlainAscii(std::string_view text)
{
    for (char ch : text)
    {
        const auto b = uint8_t(ch);
        if (b == 0 || b >= 0x80)
            return false;
    }
    return true;
}

} // namespace platform
