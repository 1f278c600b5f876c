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

    /// Seconds left while the event runs within 432000 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void resetData();
};
