// The super roulette and the wish wheel on the real store and the stepped stage: the free spin
// paid at the tap, the bought spins and prizes paid by the purchase poll, the offer opened once a
// cycle, the wheels' final angles, the wish wheel's gates and prize, and both level-won rows.

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/NodeCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/minigames/LayerWheelWinRow.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/minigames/LayerWishWheelReward.h"
#include "src/minigames/NodeRouletteTicket.h"
#include "src/minigames/NodeSuperRouletteIcon.h"
#include "src/minigames/NodeWishWheelTicket.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace
{

using S = LayerSuperRoulette;
using W = LayerWishWheelEvent;

class WheelEventsTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        S::unloadConfig();
        EventScheduler::setEventEndTime(EActivitiesType::SuperRoulette, getGameTime() + 50000);
        EventScheduler::setEventEndTime(EActivitiesType::WishWheel, getGameTime() + 50000);
        S::setGuideStep(1); // the spin button's guide is past
    }
    void TearDown() override
    {
        S::unloadConfig();
        EventScheduler::unloadEventConfigs();
        NodeRouletteTicket::count = 0;
        NodeWishWheelTicket::count = 0;
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    template <class N> N* childOf(const std::string& name = {}) const
    {
        for (const auto& child : scene()->children())
            if (auto* typed = dynamic_cast<N*>(child.get()); typed && (name.empty() || child->name() == name))
                return typed;
        return nullptr;
    }
    template <class N> int countOf() const
    {
        int n = 0;
        for (const auto& child : scene()->children())
            n += dynamic_cast<N*>(child.get()) != nullptr ? 1 : 0;
        return n;
    }
    /// The amount the prize of `segment` adds to its item, read as the store keeps it.
    static int holding(int segment)
    {
        const GameItem item = GameItem(S::rewardItems[size_t(segment)]);
        return item == GameItem::Coins ? NodeCoins::count() : GameItemStore::getCount(item);
    }
    static float angle(float degrees)
    {
        const float a = std::fmod(degrees, 360.0f);
        return a < 0 ? a + 360.0f : a;
    }
    void buy(int index)
    {
        LayerStoreCoins::changeItemBought(index, true);
        SceneBase::dispatchBoughtItems(scene());
    }
};

// --- super roulette ------------------------------------------------------------------------

// A fresh start gives one spin; the spin pays its prize and the bar's step at the tap; 29 tickets
// only show the hint. The wheel stops on the drawn segment, 45 degrees a segment back from twelve
// turns, whichever it is.
TEST_F(WheelEventsTest, TheFreeSpinIsPaidAtTheTapAndTheWheelStopsOnItsSegment)
{
    S::reset();
    S::setGuideStep(1);
    ASSERT_EQ(S::ticket(), 30);
    LayerSuperRoulette* wheel = LayerSuperRoulette::create();
    scene()->addChild(wheel, 0, getTableString(S::kNameEntry));
    stepSeconds(0.5);

    std::array<bool, 8> seen{};
    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE(round);
        S::addTickets(30 - S::ticket());
        S::setProgress(0);
        std::array<int, 8> before{};
        for (int s = 0; s < 8; ++s)
            before[size_t(s)] = holding(s);
        tapNode(wheel->spinButton());
        stepFrames(1);
        const int segment = S::rewardIndex;
        seen[size_t(segment)] = true;
        EXPECT_EQ(S::ticket(), 0);
        EXPECT_EQ(S::getProgress(), 1);
        EXPECT_EQ(S::index(), segment);
        EXPECT_EQ(holding(segment) - before[size_t(segment)], S::rewardCount[size_t(segment)]);
        EXPECT_FALSE(wheel->spinButton()->isEnabled());
        stepSeconds(6.1);
        EXPECT_NEAR(angle(wheel->wheel()->rotation()), angle(360.0f - 45.0f * float(segment)), 0.01f);
        stepSeconds(3.0);
        EXPECT_TRUE(wheel->spinButton()->isEnabled());
        EXPECT_FLOAT_EQ(wheel->bar()->percent(), 50.0f);
        while (LayerRewardItems* popup = childOf<LayerRewardItems>())
        {
            EXPECT_TRUE(popup->isGranted());
            popup->removeFromParent();
        }
    }
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 5);

    S::addTickets(29 - S::ticket());
    S::setProgress(0);
    tapNode(wheel->spinButton());
    stepSeconds(0.5);
    EXPECT_EQ(S::ticket(), 29);
    EXPECT_TRUE(wheel->hint()->isVisible());
    EXPECT_EQ(S::getProgress(), 0);
}

// The second spin of a cycle opens the offer once; a third press of spin opens no second offer
// and spends nothing.
TEST_F(WheelEventsTest, TheSecondSpinOpensOneOfferAndAThirdPressSpendsNothing)
{
    S::reset();
    S::setGuideStep(1);
    S::addTickets(60);
    LayerSuperRoulette* wheel = LayerSuperRoulette::create();
    scene()->addChild(wheel, 0, getTableString(S::kNameEntry));
    stepSeconds(0.5);
    tapNode(wheel->spinButton());
    stepSeconds(10);
    tapNode(wheel->spinButton());
    stepSeconds(10);
    EXPECT_EQ(S::getProgress(), 2);
    EXPECT_EQ(countOf<LayerSuperRouletteOffer>(), 1);
    const int tickets = S::ticket();
    ASSERT_GE(tickets, 30);
    tapNode(wheel->spinButton());
    stepSeconds(10);
    EXPECT_EQ(S::ticket(), tickets);
    EXPECT_EQ(S::getProgress(), 2);
    EXPECT_EQ(countOf<LayerSuperRouletteOffer>(), 1);
}

// The bought spin (index 47) pays ten times its segment's prize and empties the bar with the
// purchase, with the offer open or not; the offer's wheel only shows it.
TEST_F(WheelEventsTest, TheBoughtSpinIsPaidWithThePurchaseOpenOfferOrNot)
{
    for (bool open : {false, true})
    {
        SCOPED_TRACE(open);
        S::setProgress(2);
        if (open)
        {
            auto* offer = LayerSuperRouletteOffer::create();
            scene()->addChild(offer, 0, getTableString(S::kOfferNameEntry));
        }
        eng::random::seed(open ? 11 : 5);
        std::array<int, 8> before{};
        for (int s = 0; s < 8; ++s)
            before[size_t(s)] = holding(s);
        buy(47);
        const int segment = S::getOfferIndex();
        EXPECT_EQ(S::getProgress(), 0);
        EXPECT_EQ(holding(segment) - before[size_t(segment)], S::offerRewardCount[size_t(segment)]);
        auto* offer = childOf<LayerSuperRouletteOffer>(getTableString(S::kOfferNameEntry));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->spins(), 1);
        stepSeconds(8);
        EXPECT_EQ(holding(segment) - before[size_t(segment)], S::offerRewardCount[size_t(segment)]);
        EXPECT_EQ(countOf<LayerSuperRouletteOffer>(), 0);
        while (LayerRewardItems* popup = childOf<LayerRewardItems>())
            popup->removeFromParent();
    }
}

TEST_F(WheelEventsTest, TheRouletteWindowAndItsPopupSpacing)
{
    EventScheduler::setEventEndTime(EActivitiesType::SuperRoulette, getGameTime() + 86401);
    EXPECT_EQ(S::getSecondsLeft(), -1);
    EventScheduler::setEventEndTime(EActivitiesType::SuperRoulette, getGameTime() + 86400);
    EXPECT_EQ(S::getSecondsLeft(), 86400);

    S::reset();
    S::markPopupShown();
    eng::Clock::advance(300);
    EXPECT_FALSE(S::shouldShowPopup());
    eng::Clock::advance(1);
    EXPECT_TRUE(S::shouldShowPopup());
    S::addTickets(-1);
    EXPECT_FALSE(S::shouldShowPopup());
}

// --- wish wheel ----------------------------------------------------------------------------

// Over many seeded wheels the first three spins never land on 100 %, 120 % needs five earlier
// spins, 160 % seven and 200 % ten.
TEST_F(WheelEventsTest, TheWishWheelsRichSegmentsWaitForEarlierSpins)
{
    std::array<int, 8> firstSpin{};
    for (int i = 0; i < 8; ++i)
        firstSpin[size_t(i)] = 99;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        eng::random::seed(seed);
        W::reset();
        for (int n = 0; n < 14; ++n)
        {
            const int segment = W::drawSegment();
            firstSpin[size_t(segment)] = std::min(firstSpin[size_t(segment)], n);
        }
    }
    EXPECT_GE(firstSpin[0], 3);  // 100 %
    EXPECT_GE(firstSpin[4], 5);  // 120 %
    EXPECT_GE(firstSpin[6], 7);  // 160 %
    EXPECT_GE(firstSpin[2], 10); // 200 %
    for (int i : {1, 3, 5, 7})
        EXPECT_EQ(firstSpin[size_t(i)], 0) << i;
    EXPECT_EQ(W::getSpinTimes(), 14);
}

// The prize by the best percentage: 1.3 x at 30 % (23,400 coins rounded down to 23,000, 2 of each
// booster), 3 x at 200 % (54,000 and 6); the bought prize (index 31) is paid at the best reached,
// then the wheel resets; its popup shows that prize.
TEST_F(WheelEventsTest, TheBoughtPrizeIsPaidAtTheBestReachedThenTheWheelResets)
{
    EXPECT_EQ(W::prizeCount(0, 30), 23000);
    EXPECT_EQ(W::prizeCount(1, 30), 2);
    EXPECT_EQ(W::prizeCount(0, 200), 54000);
    EXPECT_EQ(W::prizeCount(4, 200), 6);

    W::reset();
    W::setBest(200);
    store().setInt("ww_spin_times", 12);
    store().setInt("wwt", 3);
    const int coins = NodeCoins::count();
    const int boosters = GameItemStore::getCount(GameItem(5));
    buy(31);
    EXPECT_EQ(NodeCoins::count() - coins, 54000);
    EXPECT_EQ(GameItemStore::getCount(GameItem(5)) - boosters, 6);
    EXPECT_EQ(store().getInt("wwt", -1), 10);
    EXPECT_EQ(store().getInt("wwreward", -1), 30);
    EXPECT_EQ(store().getInt("ww_spin_times", -1), 0);
    auto* popup = childOf<LayerWishWheelReward>(LayerWishWheelReward::kNodeName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->countLabel(0)->text(), "X54,000");
    EXPECT_EQ(popup->countLabel(4)->text(), "X6");
}

// A spin that beats the best raises it and takes the ten tickets as the spin ends, not at the tap.
TEST_F(WheelEventsTest, AWishWheelSpinTakesItsTicketsAsItEnds)
{
    W::reset();
    store().setInt("ww_spin_times", 20); // every segment allowed
    LayerWishWheelEvent* wheel = LayerWishWheelEvent::create();
    scene()->addChild(wheel);
    EXPECT_NEAR(wheel->wheel()->rotation(), 135.0f, 0.01f); // the rest angle of 30 %
    tapNode(wheel->spinButton());
    stepFrames(1);
    EXPECT_EQ(W::ticket(), 10);
    EXPECT_FALSE(wheel->spinButton()->isEnabled());
    stepSeconds(6.05);
    const float stopped = angle(wheel->wheel()->rotation());
    stepSeconds(3.0);
    EXPECT_EQ(W::ticket(), 0);
    int segment = -1;
    for (int i = 0; i < 8; ++i)
        if (std::fabs(angle(45.0f * float(i)) - stopped) < 0.01f)
            segment = i;
    ASSERT_GE(segment, 0) << stopped;
    EXPECT_EQ(W::getBest(), std::max(30, W::wheelPercent[size_t(segment)]));
    EXPECT_EQ(wheel->bestLabel()->text(), std::to_string(W::getBest()) + "%");
}

// --- level-won rows ------------------------------------------------------------------------

// The super roulette row runs through a full bar when the level gave no ticket; the wish wheel
// row stays still when the remainder did not change, and runs plainly when it rose.
TEST_F(WheelEventsTest, TheWheelRowsRunByTheirEventsRules)
{
    S::reset();
    S::addTickets(4 - S::ticket());
    NodeRouletteTicket::count = 0;
    auto* roulette = LayerSuperRouletteWinRow::create();
    scene()->addChild(roulette);
    EXPECT_EQ(roulette->run(), LayerWheelWinRow::Run::Wrap);
    NodeRouletteTicket::count = 3;
    auto* rose = LayerSuperRouletteWinRow::create();
    scene()->addChild(rose);
    EXPECT_EQ(rose->run(), LayerWheelWinRow::Run::Plain);
    EXPECT_EQ(S::ticket(), 7);
    EXPECT_EQ(NodeRouletteTicket::count, 0);

    store().setInt("wwt", 13);
    NodeWishWheelTicket::count = 0;
    auto* still = LayerWishWheelWinRow::create();
    scene()->addChild(still);
    EXPECT_EQ(still->run(), LayerWheelWinRow::Run::None);
    EXPECT_EQ(still->label()->text(), "3/10");
    EXPECT_TRUE(still->badge()->isVisible());
    NodeWishWheelTicket::count = 4;
    auto* up = LayerWishWheelWinRow::create();
    scene()->addChild(up);
    EXPECT_EQ(up->run(), LayerWheelWinRow::Run::Plain);
    stepSeconds(2.0);
    EXPECT_EQ(up->label()->text(), "7/10");
    EXPECT_FLOAT_EQ(up->bar()->percent(), 70.0f);
    EXPECT_EQ(W::ticket(), 17);
}

} // namespace
