#pragma once
// The Asia journey event's settings, a star-joined list under "asiajourney_config": dice at index 1, the super-dice end
// at index 6.

class LayerAsiaJourneyEvent
{
public:
    static constexpr int kConfigCount = 32;

    static int getDiceCount();
    /// Dice = max(0, dice + n), saved; posts "aisa_dice_changed".
    static void addDice(int n);
    /// Seconds left of the super-dice mode (its end minus now when 1..35,999), else 0.
    static int getSuperSecondsLeft();

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();
};
