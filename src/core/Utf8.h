#pragma once
// UTF-8 decoding and encoding for the language texts.

#include <string>
#include <string_view>
#include <vector>

namespace utf8
{

/// The code points of text; false when it is not well-formed UTF-8 (truncated or overlong
/// sequences, encoded surrogates, values above U+10FFFF), `out` then holds what came before.
bool decode(std::string_view text, std::vector<char32_t>& out);
/// True when text is well-formed UTF-8.
bool isValid(std::string_view text);
/// Appends the UTF-8 form of one code point (assumed valid).
void append(std::string& out, char32_t codePoint);

} // namespace utf8
