#pragma once
// The star balance of the whole game: stars won on the card table and spent on the farm build and
// the villa.

/// The stored key of the star balance.
inline constexpr const char* kTopStarNumKey = "top_star_num";

class StarBalance
{
public:
    /// "top_star_num" (default 0).
    static int getTopStarNum();
    /// Stores the star balance; a negative value is stored as 0 (logged).
    static void setTopStarNum(int n);
};
