#pragma once
// The free-coins offer's watches: four, one spent per watched video; after the last is spent a
// clock starts and each full hour brings one back until all four are back.

class FreeCoinsWatches
{
public:
    static constexpr const char* kLeftKey = "free_coins_w_times";
    static constexpr const char* kStartKey = "free_coins_add_start_time";
    static constexpr int kMaxWatches = 4;
    static constexpr int kRefillSeconds = 3600;

    /// Watches left, 0..4 (a stored value outside is held to that range, logged).
    static int left();
    /// Game time the refill clock started; 0 while it is stopped (a negative stored value reads 0).
    static int startTime();
    /// Applies the refill rule at game time now.
    static void checkRenew(int now);
    /// Spends one watch after a watched video; spending the last starts the clock at now.
    static void spend(int now);
    /// Seconds until the next watch comes back (start + 3600 - now); negative when none is due.
    static int secondsToNext(int now);

private:
    static void store(int left, int start);
};
