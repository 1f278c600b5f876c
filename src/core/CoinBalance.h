#pragma once
// The coin balance under "gold_count": 5000 for a new player, never stored below 0. Every change
// posts "gold_count_change". NodeCoins is its counter on screen.

class CoinBalance
{
public:
    static constexpr const char* kKey = "gold_count";
    static constexpr const char* kChangedNotification = "gold_count_change";
    static constexpr int kStartCoins = 5000;

    /// Read from the store on every call; nothing is cached.
    static int count();
    /// Balance + n (n < 0 pays), stored as 0 when it would be negative; posts the change.
    /// Callers check the balance before paying.
    static void addCoins(int n);
};
