// The daily flower: the seven-step cycle over calendar days (gaps and damaged steps restart it),
// the once-per-run start popup from level 5, and a claim on the stage paid once in the batch that
// records it, also when the layer is closed before the flights start.

#include "src/events/LayerDailyFlower.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace
{

using Flower = LayerDailyFlower;

class DailyFlowerTest : public testing_support::SaleTest
{
protected:
    /// Noon of day `yearDay` (0 = 1 January) of 2026.
    static void setDay(int yearDay)
    {
        // Noon leaves twelve hours to midnight on either side, so a clock change of an hour cannot
        // push a step of 86400 seconds into a neighbouring day. The day number is widened before
        // multiplying.
        eng::Clock::setSimulated(eng::Clock::fromLocal(2026, 1, 1, 12, 0, 0) + int64_t(yearDay) * 86400);
    }
    static void storeClaim(int day, int step)
    {
        // Writes the two keys directly instead of claiming, so a test can also store steps that no
        // claim would produce, such as 9 or -3.
        store().setInt(Flower::kDayKey, day);
        store().setInt(Flower::kIndexKey, step);
    }
    Flower* openFlower(eng::Node* host)
    {
        Flower* flower = Flower::create();
        // A fatal assertion cannot be used in a function that returns a value, so the check goes
        // on and the callers assert on the returned pointer.
        EXPECT_NE(flower, nullptr);
        if (flower)
            host->addChild(flower);
        stepFrames(1);
        return flower;
    }
    static int boosters()
    {
        // The sum of both kinds, so a check holds whichever of the two was drawn.
        return GameItemStore::getCount(GameItem::StartBooster1) + GameItemStore::getCount(GameItem::StartBooster2);
    }
};

TEST_F(DailyFlowerTest, TheCycleFollowsConsecutiveDaysAndRestartsOnAGapOrADamagedStep)
{
    struct Case
    {
        int day, step; // stored claim (-1: none)
        int today;
        int expected;
    };
    // stored day | stored step | today | today's step
    const std::vector<Case> cases = {
        {-1, -1, 100, 0}, {100, 0, 101, 1}, {100, 5, 101, 6},  {100, 6, 101, 0},  {100, 3, 100, 3},
        {100, 2, 102, 0}, {100, 9, 101, 0}, {100, -3, 101, 0}, {100, -3, 100, 0}, {364, 4, 0, 0},
    };
    // A claim on the day before moves one step on, and 6 wraps to 0; the same day keeps its step.
    // In the last row the stored day 364 is 31 December and today is day 0, which does not follow
    // it by number, so the cycle restarts.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.step) + " on " + std::to_string(c.today));
        storeClaim(c.day, c.step);
        setDay(c.today);
        EXPECT_EQ(Flower::getTodayIndex(), c.expected);
        // A finished cycle (step 6 claimed yesterday) also gives 0, but there the chain is not
        // broken, so nothing is said about the stored step.
        if (c.expected == 0 && !(c.day == c.today - 1 && c.step == 6))
        {
            EXPECT_EQ(store().getInt(Flower::kIndexKey), 0) << "a broken chain is written at once";
        }
    }
}

TEST_F(DailyFlowerTest, SevenConsecutiveClaimsPayTheirStepsAndTheEighthDayStartsAgain)
{
    store().setInt(Flower::kDayKey, -1);
    for (int d = 0; d < 8; ++d)
    {
        SCOPED_TRACE(d);
        setDay(50 + d);
        const int step = Flower::getTodayIndex();
        EXPECT_EQ(step, d % 7);
        const int coins = CoinBalance::count(), items = boosters();
        // The caller draws the boosters and hands them over, as many as the step asks for. Using
        // one fixed kind is enough, since only the total is counted.
        std::vector<GameItem> drawn(size_t(Flower::boostersOfStep(step)), GameItem::StartBooster1);
        Flower::claimStep(step, drawn, nullptr);
        // Steps 0 to 5 pay 2000, 2500 and so on up to 4500, and step 6 pays 5000. Boosters start
        // at step 3 with one, and the last step gives two.
        EXPECT_EQ(CoinBalance::count() - coins, step == 6 ? 5000 : 2000 + 500 * step);
        EXPECT_EQ(boosters() - items, step == 6 ? 2 : step >= 3 ? 1 : 0);
        EXPECT_TRUE(Flower::isClaimedToday());
    }
}

TEST_F(DailyFlowerTest, ThePopupIsOfferedFromLevelFiveOncePerRunAndNotAfterTheClaim)
{
    setDay(120);
    LevelData::setLevel(4);
    EXPECT_FALSE(Flower::shouldShowPopup());
    LevelData::setLevel(5);
    EXPECT_TRUE(Flower::shouldShowPopup());
    SceneBase* base = runBaseScene();
    Flower* flower = openFlower(base);
    ASSERT_NE(flower, nullptr);
    flower->removeFromParent();
    EXPECT_FALSE(Flower::shouldShowPopup()) << "once built in this run";
    // Clears the mark for this run, so that the refusal that follows can come only from the claim
    // stored for today.
    Flower::hasShow = false;
    storeClaim(120, 0);
    EXPECT_FALSE(Flower::shouldShowPopup());
}

TEST_F(DailyFlowerTest, TheFirstClaimPaysStepZeroOnceAndClosesTheLayer)
{
    setDay(200);
    store().setInt(Flower::kDayKey, -1);
    SceneBase* base = runBaseScene();
    Flower* flower = openFlower(base);
    ASSERT_NE(flower, nullptr);
    // The default of -1 tells a written 0 from a missing key: opening the layer has already stored
    // the step.
    EXPECT_EQ(store().getInt(Flower::kIndexKey, -1), 0);
    EXPECT_FALSE(flower->closeButton()->isVisible()) << "no leaving before the claim";
    EXPECT_TRUE(flower->slotPart(0, 4)->isVisible());
    countPosts(SceneMain::kCheckShowLayerNotification);
    const int coins = CoinBalance::count();
    tapNode(flower->claimButton());
    // The second tap comes before the claim is written, and a third follows after it. The balance
    // must still rise by 2000 only once.
    tapNode(flower->claimButton());
    stepSeconds(2.3);
    EXPECT_EQ(CoinBalance::count(), coins + 2000);
    EXPECT_TRUE(Flower::isClaimedToday());
    tapNode(flower->claimButton());
    stepSeconds(2.0);
    EXPECT_EQ(flower->flower()->currentAnimation(), "plant2");
    EXPECT_FALSE(flower->claimButton()->isEnabled());
    // The layer closes itself after the claim, with no tap on the close button, and posts its
    // notification a single time.
    stepSeconds(4.0);
    EXPECT_EQ(base->childByName(Flower::kName), nullptr);
    EXPECT_EQ(posts(), 1);
    EXPECT_EQ(CoinBalance::count(), coins + 2000);

    // Reopened on the claim's day: the claimed look of the same step.
    Flower::hasShow = false;
    flower = openFlower(base);
    EXPECT_TRUE(flower->closeButton()->isVisible());
    EXPECT_FALSE(flower->claimButton()->isVisible());
    EXPECT_TRUE(flower->slotPart(0, 1)->isVisible());
    EXPECT_EQ(flower->flower()->currentAnimation(), "plant2");
}

TEST_F(DailyFlowerTest, ClosingBeforeTheBoostersFlightKeepsTheBoosterPaidOnce)
{
    setDay(201);
    storeClaim(200, 2); // today is step 3: coins and one booster
    SceneBase* base = runBaseScene();
    Flower* flower = openFlower(base);
    ASSERT_NE(flower, nullptr);
    const int coins = CoinBalance::count(), items = boosters();
    tapNode(flower->claimButton());
    // The claim is written at 2.2 s, the rewards pop at 3.4 s, the coins refresh the view at
    // 5.4 s and the booster's flight would start at 5.7 s.
    stepSeconds(5.5);
    ASSERT_TRUE(flower->closeButton()->isVisible());
    tapNode(flower->closeButton());
    stepSeconds(1.0);
    EXPECT_EQ(base->childByName(Flower::kName), nullptr);
    // Step 3 pays 2000 + 3 × 500 = 3500. The booster is counted although its flight never began,
    // so paying must not depend on the animation.
    EXPECT_EQ(CoinBalance::count(), coins + 3500);
    EXPECT_EQ(boosters(), items + 1);
    EXPECT_EQ(store().getInt(Flower::kIndexKey), 3);
}

TEST_F(DailyFlowerTest, TheMapChainOpensTheFlowerOnceAtLevelFive)
{
    setDay(150);
    SceneMain* map = runMap(5, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    stepSeconds(0.5);
    // The map opened the popup without any tap, and building it set the mark for this run, so it
    // is not offered a second time.
    EXPECT_NE(map->childAs<Flower>(Flower::kName), nullptr);
    EXPECT_FALSE(Flower::shouldShowPopup());
}

} // namespace
