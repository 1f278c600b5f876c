/*
 * Decides whether a card is free of features and whether two ranks are neighbours.
 */
#include "src/cardgame/CardData.h"

bool CardData::isPlain() const
{
    return t >= 0 && t <= 3 && num != kSuitOnly && s == 0 && b == 0 && l == 0 && fl == 0 && st == 0 &&
           tableValue1 == 0 && var == 0 && g == 0 && tableValue2 == 0 && ti == 0 && cl == 0 && sf == 0 && tu == 0 &&
           sn == 0 && w == 0;
}

bool isNeighbourRank(int a, int b)
{
    if (a < 0 || b < 0 || a >= 13 || b >= 13)
        return false;
    // King 12 and ace 0 give 12, the reverse gives 1; equal ranks give 0 and don't match.
    const int d = (a - b + 13) % 13;
    return d == 1 || d == 12;
}
