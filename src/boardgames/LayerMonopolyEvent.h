#pragma once
// The monopoly board's dice, counted under "monopoly_dice_count".

class LayerMonopolyEvent
{
public:
    /// "monopoly_dice_count", default 0.
    static int getDiceCount();
    /// Dice = max(0, dice + n).
    static void addDice(int n);
};
