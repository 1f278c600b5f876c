#pragma once
// The lives count, its refill start and the unlimited-lives window, all in the key-value store.

class LivesManager
{
public:
    static constexpr int kMaxLives = 5;

    /// "livesNum", default 5.
    static int getLives();
    /// Stores n held to 0..5; a drop to exactly 4 starts the refill period now.
    static void setLives(int n);
    static bool hasUnlimitedLives();
    /// Seconds of unlimited lives left, 0 when none run.
    static int getUnlimitedSecondsLeft();
    static int getUnlimitedEndTime();
    /// Extends a running window (or starts one now) by `seconds`, then fills the lives.
    static void addUnlimitedLives(int seconds);
    /// Starts the refill period now when the count is 4.
    static void startRefillIfFour();

    static constexpr int kBaseRefillSeconds = 1800;
    /// Seconds per refilled life: 1800 / (1 + perk / 100) with the BonusLivesRefillPercent perk,
    /// truncated; never below 1 second, however large the perk.
    static int getRefillPeriod();
    /// Adds the lives that are due and returns the seconds until the next one, or -1 when no
    /// countdown applies (full, no refill running, or the clock moved back before its start).
    /// Every display of the lives calls it once a second.
    static int updateRefill();
    /// updateRefill, and when the lives are short but no countdown runs (none started, or the
    /// clock moved back) the refill restarts from now. The seconds to the next life, -1 when full.
    static int keepRefillRunning();
};
