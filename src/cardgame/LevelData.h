#pragma once
// The card game's level data. For now only the player's current level; the level file reader
// and the statics of the loaded level join it here.

class LevelData
{
public:
    /// Highest level the game has.
    static constexpr int kMaxLevel = 4600;

    /// The player's next level: "card_level" (default 1) clamped to 1..kMaxLevel.
    static int level();
    /// Stores n under "card_level".
    static void setLevel(int n);
};
