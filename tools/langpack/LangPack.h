#pragma once
// Packs a readable text source into a scrambled language file.
//
// Source format, one text id a line:
//   @rows <n>                          rows in the packed file (ids 0..n-1); must come first
//   <id> TAB <English> [TAB <text of language 1> ... TAB <text of language 29>]
// Lines that are empty or start with "//" are skipped. Ids rise strictly and stay below n. A
// language left empty or missing gets the English text, so every language shows real text.
// "#" inside a text is kept: the reader turns it into a line break. Ids without a line pack as
// empty rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace langpack
{

struct Result
{
    /// The scrambled file, byte-order mark first; empty when the source has errors.
    std::vector<uint8_t> bytes;
    /// One "line N: ..." message per error.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

/// The unscrambled file content for a source (byte-order mark, rows of 30 tab-separated texts).
/// Errors are appended to `errors`; the content is then incomplete.
std::string packText(std::string_view source, std::vector<std::string>& errors);
/// XOR-scrambles a file content with the language files' byte.
std::vector<uint8_t> scramble(std::string_view text);
/// packText then scramble.
Result pack(std::string_view source);

} // namespace langpack
