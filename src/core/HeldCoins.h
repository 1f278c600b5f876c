#pragma once
// Coins a popup paid when it was given them (in the store batch of what earned them), held back
// from the coin counters until its flight counts them in (NodeCoins::showPaidEffect,
// GameItemStore::flyPaidItemEffect); whatever no flight took shows when the holder goes.

class HeldCoins
{
public:
    HeldCoins() = default;
    ~HeldCoins() { release(); }
    HeldCoins(const HeldCoins&) = delete;
    HeldCoins& operator=(const HeldCoins&) = delete;

    /// Call right before paying n coins, so the payment's change notice does not show them yet.
    void add(int n);
    /// Up to n of the held coins, handed to a flight that shows them as it lands.
    int take(int n);
    /// Shows the rest on the counters at once.
    void release();
    int amount() const { return amount_; }

private:
    int amount_ = 0;
};
