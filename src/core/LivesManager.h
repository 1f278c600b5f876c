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
};
