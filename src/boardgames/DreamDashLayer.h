#pragma once
// The dream dash board's dice, counted under "dice_count".

class DreamDashLayer
{
public:
    /// "dice_count", default 3.
    static int getDiceCount();
    static void setDiceCount(int n);
    /// Dice = max(0, dice + n); posts "add_dice_num".
    static void addDice(int n);
};
