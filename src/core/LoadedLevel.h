#pragma once
// What the loaded level file holds that core services read: the star bar's score marks and the
// level-start popup's booster prices. The card table's LevelData fills both when it loads a level
// and empties them with the rest of the level.

#include <vector>

class LoadedLevel
{
public:
    /// Coin price of a pre-level booster (GameItem 3..6): the level's list when it has four
    /// entries, else 2500, 3000, 4000, 4000; 0 for any other item.
    static int getBoosterCost(int item);

    static inline std::vector<int> boosterCost;
    static inline std::vector<int> starScores;
};
