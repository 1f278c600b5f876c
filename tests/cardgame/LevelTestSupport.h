#pragma once
// Level fixtures for the card game's tests: small levels built in code, written by the level
// writer and packed by the level packer, then loaded through LevelData as the game loads them.

#include "src/cardgame/LevelData.h"
#include "src/cardgame/LevelFile.h"
#include "tools/levels/LevelPacker.h"
#include "tools/levels/LevelWriter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace level_test
{

/// A card at (x, y) with the ids that lie on it; face value -1 (dealt at play) unless given.
inline CardData card(int id, std::vector<int> covers = {}, int num = CardData::kNoFace, int suit = 0)
{
    CardData c;
    c.id = id;
    c.num = num;
    c.t = suit;
    c.x = static_cast<float>(id * 50);
    c.y = 0.0f;
    c.z = id;
    c.o = std::move(covers);
    return c;
}

/// A sound level holding the given main table and stock size.
inline LevelFile level(std::vector<CardData> cards, int stock = 10)
{
    LevelFile f;
    f.cards = std::move(cards);
    f.bottomNum = stock;
    f.bottomCardRewardCoins = 10;
    f.bottomCardRewardScores = {500};
    f.continuousRewardCoins = {0, 5, 10};
    f.continuousRewardScores = {100, 200, 300};
    f.wildCost = 1500;
    f.starScores = {100, 200, 400};
    return f;
}

/// Packs the text as the packer does; fails the test when the packer refuses it.
inline std::vector<uint8_t> pack(const std::string& json)
{
    std::vector<uint8_t> bytes;
    std::vector<std::string> problems;
    EXPECT_TRUE(level_tools::packLevel(json, bytes, problems)) << (problems.empty() ? "" : problems.front());
    return bytes;
}

/// Loads the level into LevelData as the game would read its file.
inline void install(const LevelFile& f)
{
    ASSERT_TRUE(LevelData::loadFromBytes(pack(level_tools::writeLevelJson(f)), "fixture"));
}

} // namespace level_test
