#pragma once
// The star tournament: starts on its own check and keeps its round under its own keys. The
// player's stars are ranked against 30 bots whose final star counts are drawn at the start and
// grow with the elapsed share of the round; the ten best places are paid by inbox mail when the
// next tournament starts.

#include <array>
#include <vector>

class LayerStarTournamentEvent
{
public:
    static constexpr int kMinLevel = 31;
    static constexpr int kDuration = 172800;
    static constexpr int kBotCount = 30;
    /// The bots' base final star counts, descending.
    static constexpr std::array<int, kBotCount> kEndStars = {
        174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11, 9, 8, 6, 6, 5, 5, 4, 4, 3, 3, 3, 2, 1, 1, 1};
    /// Coins for places 1..10.
    static constexpr std::array<int, 10> kRewardCoins = {90000, 45000, 30000, 24000, 21000,
                                                         18000, 15000, 12000, 9000,  6000};

    /// The bots' current star counts, descending; 30 once loaded.
    static inline std::vector<int> vectorStars;

    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls: pays the finished tournament, then starts
    /// the next one with fresh bots.
    static void reset();
    /// From level 31: true when no tournament ran, the last ended more than 172,799 s ago, or
    /// its end lies more than 172,800 s ahead (a clock set back).
    static bool tryStart();

    /// Draws each bot's final count (90 % to 109 % of its base) and stores them descending under
    /// "tournament_end_stars".
    static void generateEndStars();
    /// Reads the stored final counts scaled by the elapsed share of the round (the full counts
    /// once it ended); a stored list that is not 30 numbers is drawn again.
    static void loadBotStars();
    /// The player's 0-based place among the bots (a tie puts the player ahead); 30 when unranked
    /// or without stars.
    static int getPlayerRank();
    /// Coins for a 0-based place: the table's, a third of it in odd-numbered tournaments; 0 from
    /// place 10 on.
    static int getPrize(int rank);
    /// Mails the ranking coins of the tournament just finished and zeroes the player's stars.
    static void payOut();
};
