#pragma once
// The ticket rules the two ticket mini-games (magic pair and monkey run) share: the cost of a play
// by level, how far a balance goes, and when the event's popup is due.

/// How far a ticket balance goes from a level: the plays it pays in order, what is left over and
/// the cost of the next play.
struct PlayProgress
{
    float plays = 0;
    float leftOver = 0;
    float nextCost = 0;
};

/// A progress query's three numbers as the level-won rows and icons read them.
template <PlayProgress (*Query)()> void readPlayProgress(float& plays, float& leftOver, float& nextCost)
{
    const PlayProgress p = Query();
    plays = p.plays;
    leftOver = p.leftOver;
    nextCost = p.nextCost;
}

/// The ticket cost of a play of the two ticket mini-games by level 1..8; 38 above 8, 30 at 0 or below.
int miniGameTicketCost(int level);
/// Plays the tickets pay from `level` on: level by level up to 8, then round the 1..8 cycle of
/// 282 tickets. Negative tickets count as 0, a level below 1 as level 1.
PlayProgress miniGamePlayProgress(int level, int tickets);
/// The popup rule of the two ticket mini-games: within the first 14 s of the two-day window, or
/// while the event runs and the current level can be paid, when never shown or shown more than
/// `gap` seconds ago.
bool miniGamePopupDue(int secondsLeft, bool canPlay, int shownAt, int gap);
