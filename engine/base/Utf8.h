#pragma once
// Decoding one UTF-8 sequence: labels measure their glyphs by it, pictures clean their texts by it
// and the game checks its language texts by it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng
{

struct Utf8Sequence
{
    char32_t codePoint; // U+FFFD when the bytes do not decode
    uint32_t length;    // in bytes; 0 when the bytes do not decode
};

/// The sequence that starts at byte i of text (i < text.size()). The bytes there do not decode
/// when they start no sequence or a truncated one, or encode an overlong form, a surrogate or a
/// value past U+10FFFF. Inline: labels call it for every glyph they measure.
inline Utf8Sequence decodeUtf8At(std::string_view text, size_t i)
{
    constexpr Utf8Sequence kUndecoded{0xFFFD, 0};
    const auto b0 = uint8_t(text[i]);
    if (b0 < 0x80)
        return {b0, 1};
    uint32_t len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0)
    {
        len = 2;
        cp = b0 & 0x1F;
    }
    else if ((b0 & 0xF0) == 0xE0)
    {
        len = 3;
        cp = b0 & 0x0F;
    }
    else if ((b0 & 0xF8) == 0xF0)
    {
        len = 4;
        cp = b0 & 0x07;
    }
    else
        return kUndecoded;
    if (text.size() - i < len)
        return kUndecoded;
    for (uint32_t k = 1; k < len; ++k)
    {
        const auto b = uint8_t(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return kUndecoded;
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kUndecoded;
    return {cp, len};
}

} // namespace eng
