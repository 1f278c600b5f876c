#pragma once
// The star and score figures of the level being played, shared by the card table, the level-won
// and level-lost screens and the events that count stars. LevelStarProgress is the star bar.

#include <array>
#include <vector>

class LevelStarData
{
public:
    /// Length of the star bar in points; the third mark sits at its end.
    static constexpr int kBarLength = 198;

    static int starsCount;     // stars earned in the current level
    static int score;          // the level score
    static int leftCardsCount; // stock cards left when the level was won
    static int tableLeft;      // table cards still lying

    /// A won level always earns one star.
    static void setOneStar() { starsCount = 1; }
    static int getStarsCount() { return starsCount; }
    /// Stars and score back to 0 for a new attempt.
    static void reset()
    {
        starsCount = 0;
        score = 0;
    }

    /// The x of the three star marks on the bar for the level's star score thresholds:
    /// int(threshold[i] / threshold[2] x 198). A list shorter than three, or a last threshold of
    /// 0 or less, cannot be scaled: the marks then sit at 66, 132 and 198, and it is logged.
    static std::array<int, 3> markPositions(const std::vector<int>& starScores);
};
