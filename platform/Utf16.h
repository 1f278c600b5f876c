#pragma once
// UTF-8 to the UTF-16 that Java strings hold. Texts sent to the Java side may carry any bytes
// (player names, translated texts); JNI's own UTF-8 entry takes only "modified" UTF-8, so
// non-ASCII text is converted here and handed over as UTF-16.

#include <string>
#include <string_view>

namespace platform
{

/// Decodes UTF-8; each invalid or truncated sequence (overlong forms, encoded surrogates, values
/// above U+10FFFF) becomes U+FFFD, and code points above U+FFFF become surrogate pairs.
std::u16string utf16FromUtf8(std::string_view text);

/// True when every byte is 1..0x7F: such text reads the same in modified UTF-8.
bool isPlainAscii(std::string_view text);

} // namespace platform
