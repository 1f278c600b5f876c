#pragma once
// Packs readable level JSON into the scrambled level files that the game reads, refusing what
// the reader would mishandle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace level_tools
{

/// Checks the text as the game's reader does, then for the structure of a playable level; on
/// success `out` holds the scrambled bytes. `problems` lists every reason for a refusal.
bool packLevel(std::string_view json, std::vector<uint8_t>& out, std::vector<std::string>& problems);

/// The resource name of a source file name: "frenchman<N>.json" -> "equal/frenchman<N>.data",
/// "waitingroom<N>.json" -> "persistence/waitingroom<N>.data"; "" for any other name.
std::string resourceNameFor(std::string_view sourceFileName);

/// Writes bytes to path, creating its folders; false with a message on failure.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

} // namespace level_tools
