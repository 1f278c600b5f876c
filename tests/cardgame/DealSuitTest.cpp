// The suit of a newly uncovered table card: chance, then a running comeback quest's kind, then the
// suit of the first free bottle, more often with every attempt.

#include "src/cardgame/CardTableModel.h"

#include "engine/base/Random.h"
#include "src/cardgame/LevelData.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include <array>

namespace
{

using level_test::card;
using level_test::level;

class DealSuitTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameTest::TearDown();
    }
    /// A table with a free bottle (kind 29) and a normal card, on the given attempt.
    CardTableModel& table(int attempts)
    {
        level_test::install(level({card(1, {}, 3, 0), card(2, {}, 0, 29), card(3, {}, 0, 29)}));
        model_ = std::make_unique<CardTableModel>(40);
        EXPECT_TRUE(model_->restart());
        DifficultyConfig config;
        config.attempts = attempts - 1;
        model_->startAttempt(config, 0);
        return *model_;
    }
    /// How often each suit comes out of n deals.
    std::array<int, 4> suits(int n)
    {
        std::array<int, 4> counts{};
        for (int i = 0; i < n; ++i)
            ++counts[static_cast<size_t>(model_->dealSuit())];
        return counts;
    }
    std::unique_ptr<CardTableModel> model_;
};

TEST_F(DealSuitTest, UniformWithoutBiases)
{
    table(1);
    const auto counts = suits(4000);
    for (int c : counts)
        EXPECT_NEAR(c / 4000.0, 0.25, 0.04);
}

TEST_F(DealSuitTest, TheFirstFreeBottleDrawsItsSuitMoreWithEveryAttempt)
{
    struct Case
    {
        int attempts;
        double share; // of the bottle's suit: the bias, plus a quarter of the rest
    };
    // attempts | share of suit 2
    constexpr Case kCases[] = {{1, 0.40 + 0.60 * 0.25}, {3, 0.50 + 0.50 * 0.25}, {13, 1.0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.attempts);
        CardTableModel& t = table(c.attempts);
        int asked = 0;
        t.setSuitRules({-1, [&asked, &t](CardRef bottle)
                        {
                            ++asked;
                            return t.card(bottle).data.id == 2 ? 2 : 3; // only the first bottle counts
                        }});
        const auto counts = suits(4000);
        EXPECT_NEAR(counts[2] / 4000.0, c.share, 0.03);
        EXPECT_EQ(asked, 4000);
    }
}

TEST_F(DealSuitTest, AComebackQuestDrawsItsKindBeforeTheBottle)
{
    CardTableModel& t = table(1);
    t.setSuitRules({1, nullptr}); // no bottle suit known: only the quest biases
    auto counts = suits(4000);
    EXPECT_NEAR(counts[1] / 4000.0, 0.39 + 0.61 * 0.25, 0.03);
    // A bottle that knows no suit changes nothing.
    t.setSuitRules({-1, [](CardRef) { return -1; }});
    counts = suits(4000);
    EXPECT_NEAR(counts[1] / 4000.0, 0.25, 0.03);
}

} // namespace
