#pragma once
// The contents of one level file and its reader and checker. Plain C++ and cJSON only, so the
// level tools compile the same reader that the game uses.

#include "src/cardgame/CardData.h"

#include <string>
#include <string_view>
#include <vector>

struct LevelFile
{
    std::vector<CardData> cards;                         // "desk": the main table
    std::vector<std::vector<CardData>> extraTablesCards; // "spare" / "desks" / "desk"
    int bottomNum = 0;
    int bottomCardRewardCoins = 10;
    std::vector<int> bottomCardRewardScores;
    std::vector<int> continuousRewardCoins;
    std::vector<int> continuousRewardScores;
    std::vector<int> bottomCardCost;
    std::vector<int> cancelCost;
    std::vector<int> boosterCost;
    int wildCost = 0;
    std::vector<int> starScores;
    std::vector<int> boosterType;
    int cardSendInterval = 0;
    int cardFlyInterval = 0;
    int passRate = 0;
    int sendCardPosY = 0;
    int firstCardNum = -1;

    int tableCount() const { return 1 + static_cast<int>(extraTablesCards.size()); }
    /// Table t: 0 the main table, 1..extra count the extra tables, the main table for any other t.
    const std::vector<CardData>& table(int t) const;
};

namespace level_file
{

// Bounds on what a file may ask for; beyond them the file is refused rather than trusted.
inline constexpr int kMaxStock = 200;
inline constexpr int kMaxCardsPerTable = 300;
inline constexpr int kMaxExtraTables = 16;
inline constexpr int kMaxListLength = 64;
inline constexpr int kMaxCovers = 32;
inline constexpr float kMaxCoordinate = 100000.0f;

/// Parses unscrambled level text. On failure returns false, leaves out untouched and sets error to
/// where it stopped ("offset 17" for bad JSON, a key path such as "desk[3].id" otherwise) and why.
/// A card without "t" or with a negative one reads CardData::kNoSuit; the caller draws the suit.
bool parse(std::string_view text, LevelFile& out, std::string& error);

/// True for the kind codes a level may lay out: 0..3, 5..11, 21..26, 29..34.
bool isLayoutKind(int t);

/// The structural problems of a parsed level that would leave it unplayable: an empty table,
/// duplicate ids, a cover id no card of the table has, a card covering itself, a cover cycle
/// (cards that could never be uncovered), an unknown kind, no stock card. Empty when sound.
std::vector<std::string> checkStructure(const LevelFile& level);

} // namespace level_file
