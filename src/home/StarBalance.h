#pragma once
// The star balance: stars won on the card table and spent on the farm build, the villa and the
// home decoration, under "top_star_num".

inline constexpr const char* kStarBalanceKey = "top_star_num";

/// The star balance (default 0).
int StarBalanceGet();
/// Stores the star balance; a negative value is stored as 0.
void StarBalanceSet(int n);
