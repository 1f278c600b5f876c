#pragma once
// Makes the game's levels: tri-peaks style layouts of one or more tables with consistent cover
// lists and draw orders, difficulty rising with the level, and the cards that the tutorial and
// the special levels need at their numbers. Deterministic from the seed and the level number.

#include "src/cardgame/LevelFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace level_tools
{

LevelFile generateLevel(int level, uint32_t seed);

/// The structural problems of a generated level (the reader's checks and the generator's own:
/// enough stock for the table). Empty when the level is sound.
std::vector<std::string> checkGeneratedLevel(const LevelFile& level);

} // namespace level_tools
