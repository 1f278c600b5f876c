#pragma once
// One merge order: a high item (a chain at level 7..14) and a low item (level 1..5) handed in
// together for a reward, with how many of each the player held at the last recount.

struct MergeOrderData
{
    int rewardItem = 0; // a GameItem: 11 coins, 0..6 boosters, 35..37 a level-4 wild item
    int rewardCount = 0;
    int firstType = 0;
    int secondType = 0;
    int firstLevel = 0;
    int secondLevel = 0;
    int firstOwned = 0;  // not stored
    int secondOwned = 0; // not stored

    /// Both items held; an order whose stored list asks for one item twice needs two of it.
    bool isReady() const
    {
        const bool twice = firstType == secondType && firstLevel == secondLevel;
        return twice ? firstOwned >= 2 : firstOwned >= 1 && secondOwned >= 1;
    }
    friend bool operator==(const MergeOrderData&, const MergeOrderData&) = default;
};
