#pragma once
// The magic pair event's persisted config: six ints joined by "*" under "maigic_pair_config"
// (boosters, event level, level-won flag, tickets, last popup time, guide step), with the first-run
// values and the move budget of each level.

#include "src/core/StarList.h"

#include "engine/scene/Node.h"

enum class MagicPairConfig : int
{
    Boosters = 0,
    Level = 1,
    LevelWon = 2,
    Tickets = 3,
    PopupShownAt = 4,
    GuideStep = 5,
};

class LayerMagicPairBoard : public eng::Node
{
public:
    /// String-table entry naming the board in its parent.
    static constexpr int kNameEntry = 5884;
    static constexpr int kConfigCount = 6;
    static constexpr const char* kConfigKey = "maigic_pair_config";

    /// The one list of the event; read through readConfig, which loads it on first use.
    static inline StarList configs{kConfigKey, kConfigCount};

    /// Reads the stored list; a list of fewer than six fields gets the first-run values of
    /// boosters, level and tickets (2, 1, 30) and is saved at once.
    static void loadConfigs();
    static void saveConfigs();
    static int readConfig(MagicPairConfig slot);
    /// Sets and saves one slot.
    static void saveConfig(MagicPairConfig slot, int value);
    static int getBoosterCount();
    /// Moves of a board at the current level: 5, 7, 8, 8, 10, 10, 12, 12 for levels 1..8, else 5.
    static int getMovesForLevel();
    /// Tickets 30, boosters 2, level 1, saved together.
    static void reset();

    // --- the board ------------------------------------------------------------------------------
    static LayerMagicPairBoard* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairBoard"; }

private:
    static void ensureLoaded();
};
