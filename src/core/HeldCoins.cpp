/*
 * Counts the coins held back through NodeCoins until take hands them to a caller or release shows
 * them.
 */
#include "src/core/HeldCoins.h"

#include "src/core/NodeCoins.h"

#include <algorithm>

void HeldCoins::add(int n)
{
    if (n <= 0)
        return;
    NodeCoins::holdBack(n);
    amount_ += n;
}

int HeldCoins::take(int n)
{
    // With 50 held, take(80) returns 50 and leaves 0; take(-5) returns 0.
    const int taken = std::clamp(n, 0, amount_);
    amount_ -= taken;
    return taken;
}

void HeldCoins::release()
{
    if (amount_ > 0)
        NodeCoins::showLanded(amount_);
    amount_ = 0;
}
