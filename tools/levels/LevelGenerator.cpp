#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <iterator>
#include <random>

namespace level_tools
{
namespace
{

// Layout units: cards 88 apart in a row, rows 62 apart, the bottom row at y = -80.
constexpr float kColumn = 88.0f;
constexpr float kRow = 62.0f;
constexpr float kBottomY = -80.0f;
// Stock cards beyond the table's count on a teaching level.
constexpr int kTeachingExtraStock = 8;

struct Shape
{
    int peaks;  // pyramids side by side
    int height; // rows, the shared bottom row included
};

/// Peaks of `height` rows over one shared bottom row. Row k (from the top, below the bottom
/// row) of a peak holds k + 1 cards, each lying under the two cards below it; the card at
/// column m of the last peak row lies under bottom cards m and m + 1.
std::vector<CardData> buildPeaks(const Shape& shape, int firstId)
{
    const int rowsPerPeak = shape.height - 1;
    const int bottomCount = shape.peaks * rowsPerPeak + 1;
    // ids[row][peak][j]; the bottom row is kept apart.
    std::vector<std::vector<std::vector<int>>> ids(static_cast<size_t>(rowsPerPeak));
    std::vector<CardData> cards;
    int nextId = firstId;
    for (int row = 0; row < rowsPerPeak; ++row)
    {
        ids[static_cast<size_t>(row)].resize(static_cast<size_t>(shape.peaks));
        for (int p = 0; p < shape.peaks; ++p)
            for (int j = 0; j <= row; ++j)
                ids[static_cast<size_t>(row)][static_cast<size_t>(p)].push_back(nextId++);
    }
    std::vector<int> bottom;
    for (int m = 0; m < bottomCount; ++m)
        bottom.push_back(nextId++);

    auto add = [&cards](int id, float x, float y, int z, std::vector<int> o)
    {
        CardData c;
        c.id = id;
        c.t = CardData::kNoSuit;
        c.x = x;
        c.y = y;
        c.z = z;
        c.o = std::move(o);
        cards.push_back(std::move(c));
    };
    const float bottomLeft = -kColumn * static_cast<float>(bottomCount - 1) / 2.0f;
    for (int row = 0; row < rowsPerPeak; ++row)
    {
        const float y = kBottomY + kRow * static_cast<float>(rowsPerPeak - row);
        for (int p = 0; p < shape.peaks; ++p)
        {
            for (int j = 0; j <= row; ++j)
            {
                // Column in half-card steps from the left of the bottom row.
                const int firstColumn = p * rowsPerPeak;
                const float x = bottomLeft + kColumn * (static_cast<float>(firstColumn + j) +
                                                        static_cast<float>(rowsPerPeak - row) / 2.0f);
                std::vector<int> o;
                if (row + 1 < rowsPerPeak)
                {
                    const auto& below = ids[static_cast<size_t>(row + 1)][static_cast<size_t>(p)];
                    o = {below[static_cast<size_t>(j)], below[static_cast<size_t>(j + 1)]};
                }
                else
                {
                    const int m = firstColumn + j;
                    o = {bottom[static_cast<size_t>(m)], bottom[static_cast<size_t>(m + 1)]};
                }
                add(ids[static_cast<size_t>(row)][static_cast<size_t>(p)][static_cast<size_t>(j)], x, y, row * 2 + 1,
                    std::move(o));
            }
        }
    }
    for (int m = 0; m < bottomCount; ++m)
        add(bottom[static_cast<size_t>(m)], bottomLeft + kColumn * static_cast<float>(m), kBottomY, rowsPerPeak * 2 + 1,
            {});
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i].i = static_cast<int>(i);
    return cards;
}

Shape mainShape(int level, std::mt19937& rng)
{
    if (level <= 3)
        return {1, 4}; // 10 cards
    if (level <= 10)
        return {2, 4}; // 19 cards
    if (level <= 60)
        return {3, 4}; // 28 cards
    static constexpr Shape kLater[] = {{3, 4}, {2, 5}, {4, 4}, {3, 5}};
    const int choices = level < 300 ? 3 : 4;
    return kLater[std::uniform_int_distribution<int>(0, choices - 1)(rng)];
}

int tablesFor(int level)
{
    if (level >= 75 && level % 50 == 25)
        return 3;
    if (level >= 15 && level % 10 == 5)
        return 2;
    return 1;
}

/// Cards with nothing on them: the ones free at the deal.
std::vector<size_t> freeCards(const std::vector<CardData>& cards)
{
    std::vector<size_t> result;
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].o.empty())
            result.push_back(i);
    return result;
}

/// Cards that only free cards lie on: the first ones a play uncovers.
std::vector<size_t> cardsUnderFreeCards(const std::vector<CardData>& cards)
{
    std::vector<size_t> result;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const std::vector<int>& on = cards[i].o;
        const bool underFree = !on.empty() && std::all_of(on.begin(), on.end(),
                                                          [&cards](int id) {
                                                              return std::any_of(cards.begin(), cards.end(),
                                                                                 [id](const CardData& c)
                                                                                 { return c.id == id && c.o.empty(); });
                                                          });
        if (underFree)
            result.push_back(i);
    }
    return result;
}

/// Guide levels on which the player meets a special card or marker for the first time: they lay
/// out that card alone, without sprinkled obstacles, and get a stock deep enough that a plain
/// greedy player (the host's autoplay) clears them. Level 61's coins need neither.
bool isTeachingLevel(int level)
{
    return level == 23 || level == 41 || level == 81 || level == 501 || level == 601;
}

/// The markers and special cards of the guide levels and the sprinkled obstacles.
void addFeatures(int level, std::vector<CardData>& cards, std::mt19937& rng)
{
    std::vector<size_t> free = freeCards(cards);
    auto pick = [&](const std::vector<size_t>& from)
    { return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)]; };
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    if (level == 1)
    {
        // The first level opens alike for every player: the free cards carry their values, and
        // the 4 and the 6 fit the fixed first draw (5), so the first-move guide has a card.
        static constexpr int kFirstFaces[] = {4, 10, 6, 1};
        for (size_t k = 0; k < free.size() && k < std::size(kFirstFaces); ++k)
            cards[free[k]].num = kFirstFaces[k];
    }
    if (level == 23)
        for (int k = 0; k < 2; ++k)
            cards[pick(free)].l = 1;
    if (level == 41)
        cards[pick(free)].b = 20;
    // The coins guide and the mallet guide point at a card as it is uncovered, so level 61's
    // coins and level 81's mallet lie under the free cards; the mole is free from the start.
    if (level == 61)
        for (size_t i : cardsUnderFreeCards(cards))
            cards[i].g = 20;
    if (level == 81)
    {
        cards[cardsUnderFreeCards(cards).front()].t = 21;
        cards[free.back()].t = 22;
    }
    if (level == 501)
        cards[pick(free)].st = 6;
    if (level == 601)
        cards[pick(free)].t = 9 + static_cast<int>(rng() % 2);
    if (level > 30 && !isTeachingLevel(level))
    {
        for (CardData& c : cards)
        {
            if (c.t != CardData::kNoSuit || c.l != 0 || c.b != 0)
                continue;
            if (chance(4))
                c.l = 1;
            else if (level > 45 && chance(3))
                c.cl = 1 + static_cast<int>(rng() % 2);
            else if (level > 61 && chance(5))
                c.g = 10 * (1 + static_cast<int>(rng() % 3));
        }
        if (level > 45 && level % 7 == 3)
            cards[pick(free)].b = 25;
    }
}

} // namespace

LevelFile generateLevel(int level, uint32_t seed)
{
    std::mt19937 rng(seed ^ (static_cast<uint32_t>(level) * 2654435761u));
    LevelFile f;
    const int tables = tablesFor(level);
    int nextId = 0;
    f.cards = buildPeaks(mainShape(level, rng), nextId);
    nextId += static_cast<int>(f.cards.size());
    addFeatures(level, f.cards, rng);
    int tableCards = static_cast<int>(f.cards.size());
    for (int t = 1; t < tables; ++t)
    {
        // Extra tables are smaller: one or two peaks.
        const Shape shape{1 + static_cast<int>(rng() % 2), 4};
        std::vector<CardData> extra = buildPeaks(shape, 0);
        tableCards += static_cast<int>(extra.size());
        f.extraTablesCards.push_back(std::move(extra));
    }
    // Stock: generous on the first levels, tighter as the levels rise.
    const int tightening = std::min(level / 150, 8);
    f.bottomNum = std::clamp(tableCards * 3 / 4 + 6 - tightening, 12, level_file::kMaxStock);
    if (level <= 3)
        f.bottomNum = 20;
    if (isTeachingLevel(level))
        f.bottomNum = std::min(tableCards + kTeachingExtraStock, level_file::kMaxStock);
    f.bottomCardRewardCoins = 10 + 5 * std::min(level / 500, 4);
    f.bottomCardRewardScores = {500};
    f.continuousRewardCoins = {0, 0, 5, 10, 15, 20, 30};
    f.continuousRewardScores = {100, 150, 200, 250, 300, 400, 500};
    f.bottomCardCost = {500, 800, 1200};
    f.cancelCost = {100, 200, 300};
    f.boosterCost = {2500, 3000, 4000, 4000};
    f.wildCost = 1500;
    const int full = tableCards * 400 + f.bottomNum * 250;
    f.starScores = {full / 4, full / 2, full};
    f.boosterType = {3, 4, 5, 6};
    f.cardSendInterval = 7;
    f.cardFlyInterval = 18;
    f.passRate = 0;
    f.sendCardPosY = -247;
    return f;
}

std::vector<std::string> checkGeneratedLevel(const LevelFile& level)
{
    std::vector<std::string> problems = level_file::checkStructure(level);
    int tableCards = 0;
    for (int t = 0; t < level.tableCount(); ++t)
        tableCards += static_cast<int>(level.table(t).size());
    // Each stock card opens at most one run; a stock under half the table cards starves it.
    if (level.bottomNum * 2 < tableCards)
        problems.push_back("bottomNum: " + std::to_string(level.bottomNum) + " stock cards for " +
                           std::to_string(tableCards) + " table cards");
    return problems;
}

} // namespace level_tools
