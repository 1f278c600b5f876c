#pragma once
// The player's current card level, which every subsystem reads (start rules, offers, guides).
// The card table's LevelData builds on it with the contents of one level.

class PlayerLevel
{
public:
    /// Highest level the game has.
    static constexpr int kMaxLevel = 4600;
    static constexpr const char* kLevelKey = "card_level";
    static constexpr int kFirstLevel = 1;

    /// The player's next level: "card_level" (default 1) clamped to 1..kMaxLevel.
    static int level();
    /// Stores n under "card_level".
    static void setLevel(int n);
};
