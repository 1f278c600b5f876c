#pragma once
// The star chest of the map's HUD: one star for every won level, opened when it holds its
// requirement. Its count is kept under "star_chest_star".

class NodeStarChestIcon
{
public:
    static constexpr int kBaseStars = 7;
    /// The base requirement; the chest's count is held to it.
    static int starNeeded;

    static int getStars();
    /// Stores min(starNeeded, max(0, stars + n)).
    static void addStars(int n);
    /// Stars needed to open: the base shrunk by the BonusStarChestPercent perk, at least 1.
    static int requirement();
};
