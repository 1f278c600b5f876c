#pragma once
// The magic pair event's queries over its config list (LayerMagicPairBoard::configs): the two-day
// window, tickets and the cost of each level, the popup rule, and the count of plays the tickets
// pay for. The cost table and the count are shared with the monkey-run event.

#include "engine/scene/Node.h"

#include <array>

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
/// 282 tickets. Negative tickets count as 0.
PlayProgress miniGamePlayProgress(int level, int tickets);
/// The popup rule of the two ticket mini-games: within the first 14 s of the two-day window, or
/// while the event runs and the current level can be paid, when never shown or shown more than
/// `gap` seconds ago.
bool miniGamePopupDue(int secondsLeft, bool canPlay, int shownAt, int gap);

class LayerMagicPairEvent : public eng::Node
{
public:
    /// String-table entry naming the entry layer in its parent.
    static constexpr int kNameEntry = 3698;
    static constexpr int kWindow = 172800;
    static constexpr int kPopupGap = 900;
    static constexpr int kStartTickets = 30;
    static constexpr const char* kShowTimeKey = "magicpair_run_showtime";

    /// The end time the scheduler gave the running event.
    static int endTime;
    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation: tickets 30, boosters 2, level 1, then the level-won flag cleared.
    static void resetProgress();
    /// Tickets = n over a negative stored value, else stored + n.
    static void addTickets(int n);
    /// The stored tickets, at least 0.
    static int getTickets();
    static int getLevel();
    static int getTicketCost();
    static bool canPlay();
    static bool shouldShowPopup();
    /// "magicpair_run_showtime" and slot 4 = now, in one store batch.
    static void markPopupShown();
    static PlayProgress getPlayProgress();

    // --- the entry layer ------------------------------------------------------------------------
    static LayerMagicPairEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairEvent"; }
};
