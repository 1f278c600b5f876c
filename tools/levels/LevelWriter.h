#pragma once
// Writes a level as the readable JSON that the level packer reads.

#include "src/cardgame/LevelFile.h"

#include <string>

namespace level_tools
{

/// Formatted JSON with every key the reader requires; a card's absent features are left out.
std::string writeLevelJson(const LevelFile& level);

} // namespace level_tools
