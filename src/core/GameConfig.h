#pragma once
// The five integers that steer the card game's difficulty and streak logic, persisted as one
// star-joined list under "game_config", and the two theme numbers chosen at start-up.

#include "src/core/StarList.h"

enum class EGameConfig : int
{
    WinStreak = 0,         // levels won in a row above level 25
    DifficultyPercent = 1, // difficulty-adjust percent of the card table
    LastWinTime = 2,       // game time of the last won level
    Attempts = 3,          // attempts on the current level
    QuickLosses = 4,       // quick losses since the last win
};

class GameConfig
{
public:
    static constexpr int kCount = 5;

    /// Loads the list on first use.
    static int get(EGameConfig slot);
    /// Saves only when the value differs.
    static void set(EGameConfig slot, int value);
    /// Adds and saves, even for 0.
    static void change(EGameConfig slot, int delta);
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store (after the store is replaced).
    static void unload();

    static int card_theme; // card faces and backs; start-up sets 1
    static int ui_theme;   // skin variant of screens; start-up sets 3

private:
    static StarList& configs();
};
