#include "src/core/LevelStarData.h"

#include "engine/base/Log.h"

int LevelStarData::starsCount = 0;
int LevelStarData::score = 0;
int LevelStarData::leftCardsCount = 0;
int LevelStarData::tableLeft = 0;

std::array<int, 3> LevelStarData::markPositions(const std::vector<int>& starScores)
{
    if (starScores.size() < 3 || starScores[2] <= 0)
    {
        ENG_LOGW("star bar: %zu star score(s), last %d; marks spread evenly", starScores.size(),
                 starScores.size() >= 3 ? starScores[2] : 0);
        return {kBarLength / 3, 2 * kBarLength / 3, kBarLength};
    }
    std::array<int, 3> marks{};
    for (size_t i = 0; i < 3; ++i)
    {
        // Floating point: the thresholds are large and an integer quotient would put every mark
        // but the last at 0.
        const double x = double(starScores[i]) / double(starScores[2]) * kBarLength;
        marks[i] = x < 0 ? 0 : x > kBarLength ? kBarLength : int(x);
    }
    return marks;
}
