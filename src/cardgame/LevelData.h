#pragma once
// The card game's level data: everything one card level is made of, filled from the level's
// scrambled file by loadLevel, over the player's current level (PlayerLevel) and the parts of the
// file that core services read (LoadedLevel). Static members only.

#include "src/cardgame/CardData.h"
#include "src/cardgame/LevelFile.h"
#include "src/core/LoadedLevel.h"
#include "src/core/PlayerLevel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LevelData : public PlayerLevel, public LoadedLevel
{
public:
    /// Highest level of data set 1; the levels above it are in data set 0.
    static constexpr int kLastLevelOfSet1 = 500;

    /// The level whose won screen has recorded and paid its win while the current level has not
    /// advanced yet (the app may end on that screen); 0 or absent for none.
    static constexpr const char* kWonPaidKey = "level_won_paid";
    /// True while the mark names `level`: a second won screen of it records and pays nothing.
    static bool isWonAndPaid(int level);
    /// Sets the mark; the won screen writes it in the batch of what it records and pays.
    static void markWonAndPaid(int level);
    /// Advances the current level by one and clears the mark in one store batch; the new level.
    static int advanceWonLevel();
    /// At launch: a mark naming the stored level (the app ended on its won screen) advances the
    /// level and clears the mark; a mark naming another level is stale and cleared. True when
    /// the level advanced.
    static bool settleWonLevel();

    /// The level in which a card was played and that has not ended yet: written at the level's
    /// first move, cleared when its table is won or its loss is recorded, so that an app ended
    /// in the middle of it counts as the level given up after a move. 0 or absent for none.
    static constexpr const char* kMovedKey = "level_moved";
    /// The level the mark names, 0 for none.
    static int movedLevel();
    static void markMoved(int level);
    static void clearMoved();

    /// The data set in use: 1 while the current level is at most 500, else 0.
    static int getDataType();
    /// "equal/frenchman<N>.data" in data set 1, "persistence/waitingroom<N>.data" in data set 0.
    static std::string levelFileName(int level, int dataType);

    /// Fills every member from the level file of `level` in the data set in use. On a missing,
    /// unreadable or malformed file it logs the file and the position, empties the members (so
    /// no stale level is dealt) and returns false; the caller goes back to the map.
    static bool loadLevel(int level);
    /// The same from the file's scrambled bytes; `source` names them in the log.
    static bool loadFromBytes(std::vector<uint8_t> bytes, std::string_view source);
    /// Empties every member, as at start.
    static void clear();

    /// Fills one card record from the parsed file's card; a card without a suit gets a random
    /// one, the same for every such card read in the same clock second.
    static void readCard(CardData& out, const CardData& parsed);

    static int getDrawCardCost(int n);
    static int getUndoCost(int n);
    static int getTableCount();
    /// Records of table t: 0 the main table, 1..extra count the extra tables, else the main one.
    static int getTableCardCount(int t);
    /// Record i of table t; out of range gives an empty record and a log line.
    static const CardData& tableCard(int t, int i);

    static inline std::vector<CardData> cards;
    static inline std::vector<std::vector<CardData>> extraTablesCards;
    static inline int bottomNum = 0;
    static inline int bottomCardRewardCoins = 10;
    static inline std::vector<int> bottomCardRewardScores;
    static inline std::vector<int> continuousRewardCoins;
    static inline std::vector<int> continuousRewardScores;
    static inline std::vector<int> bottomCardCost;
    static inline std::vector<int> cancelCost;
    static inline int wildCost = 0;
    static inline std::vector<int> boosterType;
    static inline int cardSendInterval = 0;
    static inline int cardFlyInterval = 0;
    static inline int passRate = 0;
    static inline int sendCardPosY = 0;
    static inline int firstCardNum = -1;
    /// The level the members hold, 0 after a failed load or before any.
    static inline int loadedLevel = 0;

private:
    static void assign(LevelFile&& file);
};
