// The monopoly board's building reward and open box on the headless stage over the real store:
// what each pays and when, the open box's three-of-four rule, and the board's refresh at close.

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/LayerMonopolyOpenBox.h"
#include "src/boardgames/LayerMonopolyReward3.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <map>
#include <string>

namespace
{

using Board = LayerMonopolyEvent;

// Checks two popups of the monopoly board, each added as a child of an open board. Both pay as
// their prizes are shown: the building reward when it appears, the open box as each box is opened.
// The claim button only plays the flights and removes the popup. The tests therefore read coins,
// dice and item counts before the payment, compare after it, then claim, step past the closing
// time and check that nothing was paid twice.
class MonopolyRewardsTest : public testing_support::GameTest
{
protected:
    // Board::isMonopoly is static, so it is cleared here and again in TearDown(); the building
    // reward test depends on seeing it change.
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::Monopoly, getGameTime() + 300000);
        Board::isMonopoly = false;
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        Board::isMonopoly = false;
        GameTest::TearDown();
    }
    Board* open()
    {
        Board* board = Board::create();
        scene()->addChild(board, 0, getTableString(Board::kNameEntry));
        stepSeconds(0.3);
        return board;
    }
    /// A player's tap on a popup's button.
    void press(eng::Node*, eng::ui::Widget* button) { touchTap(button); }
    /// Every count the popups can pay into, by item.
    static std::map<GameItem, int> counts()
    {
        std::map<GameItem, int> all;
        // Covers items 0 to 14, the same range that drawPrize() is held to below, so looking up
        // any drawn item with at() finds an entry.
        for (int i = 0; i <= 14; ++i)
            all[toGameItem(i)] = GameItemStore::getCount(toGameItem(i));
        return all;
    }
};

// The booster is drawn at random from items 0 to 5, so the test runs twelve seeds on one board.
// Balances are read again in each round because the rewards of earlier rounds stay paid.
TEST_F(MonopolyRewardsTest, TheBuildingRewardPaysCoinsABoosterAndADieOnceAndRefreshesTheBoard)
{
    Board* board = open();
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        // Seeding must come before create() so that the booster drawn depends on the seed alone,
        // and a failure can be repeated from the number in the trace.
        eng::random::seed(seed);
        const int coins = CoinBalance::count();
        const int dice = Board::getDiceCount();
        const auto before = counts();
        // Set by hand for each round; the popup's closing has to clear it again.
        Board::isMonopoly = true;
        auto* reward = LayerMonopolyReward3::create();
        board->addChild(reward, 1, LayerMonopolyReward3::kNodeName);
        const GameItem booster = reward->reward(1).item;
        EXPECT_TRUE(toInt(booster) >= 0 && toInt(booster) <= 5);
        EXPECT_EQ(reward->reward(0).item, GameItem::Coins);
        EXPECT_EQ(reward->reward(2).item, GameItem::MonopolyDice);
        // Paid as shown: an app ended before the claim keeps them.
        EXPECT_EQ(CoinBalance::count(), coins + 2000);
        EXPECT_EQ(Board::getDiceCount(), dice + 1);
        // Reads the stored key as well as the getter, to show that the die has reached the store
        // before any claim.
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("monopoly_dice_count", 0), dice + 1);
        EXPECT_EQ(GameItemStore::getCount(booster), before.at(booster) + 1);

        press(reward, reward->claimButton());
        // A second tap while the popup is closing must not pay or start another closing.
        press(reward, reward->claimButton());
        // The popup is still there 1.1 seconds after the claim and gone at 1.4, so the two checks
        // bracket the moment it is removed.
        stepSeconds(1.1);
        EXPECT_EQ(board->childByName(LayerMonopolyReward3::kNodeName), reward); // closing frames
        stepSeconds(0.3);
        EXPECT_EQ(board->childByName(LayerMonopolyReward3::kNodeName), nullptr);
        EXPECT_FALSE(Board::isMonopoly);
        EXPECT_EQ(CoinBalance::count(), coins + 2000);
        EXPECT_EQ(Board::getDiceCount(), dice + 1);
    }
}

// Items 7 to 10 come in amounts of 10 to 15, item 11 in 2000 to 2599, item 13 always as 30 and the
// others as 1. The draw is random, so 400 of them are taken to reach the different items; each is
// checked only against its own range.
TEST_F(MonopolyRewardsTest, OpenBoxPrizesFollowTheirRules)
{
    for (int draw = 0; draw < 400; ++draw)
    {
        const Item p = LayerMonopolyOpenBox::drawPrize();
        const int item = toInt(p.item);
        SCOPED_TRACE(item);
        ASSERT_TRUE(item >= 0 && item <= 14);
        const int lo = item >= 7 && item <= 10 ? 10 : item == 11 ? 2000 : item == 13 ? 30 : 1;
        const int hi = item >= 7 && item <= 10 ? 15 : item == 11 ? 2599 : item == 13 ? 30 : 1;
        EXPECT_TRUE(p.count >= lo && p.count <= hi) << p.count;
    }
}

TEST_F(MonopolyRewardsTest, TheThirdOpenBoxBlocksTheFourthAndTheClaimFliesOnlyWhatWasOpened)
{
    Board* board = open();
    auto* box = LayerMonopolyOpenBox::create();
    board->addChild(box, 1, LayerMonopolyOpenBox::kNodeName);
    const auto before = counts();
    const int coins = CoinBalance::count();
    std::map<GameItem, int> expected = before;
    int expectedCoins = coins;
    // Adds an opened box's prize to the expected totals. Coins are tracked apart because they are
    // read from CoinBalance. Monopoly dice and unlimited lives are left out here and skipped again
    // in the comparison below.
    const auto expect = [&](int i)
    {
        const Item p = box->prize(i);
        if (p.item == GameItem::Coins)
            expectedCoins += p.count;
        else if (p.item != GameItem::MonopolyDice && p.item != GameItem::UnlimitedLives)
            expected[p.item] += p.count;
    };
    // The boxes are opened out of order, so the rule is shown to depend on how many are open and
    // not on which.
    for (int i : {2, 0, 3})
    {
        press(box, box->boxButton(i));
        expect(i);
    }
    press(box, box->boxButton(1)); // a fourth box stays shut
    EXPECT_TRUE(box->isOpen(0) && box->isOpen(2) && box->isOpen(3));
    EXPECT_FALSE(box->isOpen(1));
    // With three boxes open this value is 4, so it must not be read as the number of open boxes;
    // the label carries that number.
    EXPECT_EQ(box->openedCount(), 4);
    EXPECT_EQ(box->countLabel()->text(), "(3/3)");
    EXPECT_EQ(CoinBalance::count(), expectedCoins);
    const auto now = counts();
    // Goes through every counted item, not just those drawn, so a payment into a wrong item would
    // show up too.
    for (const auto& [item, n] : expected)
    {
        if (item != GameItem::Coins && item != GameItem::MonopolyDice && item != GameItem::UnlimitedLives)
        {
            EXPECT_EQ(now.at(item), n) << toInt(item);
        }
    }

    // The flights take just over two seconds: the popup is still on the board at 2.0 and gone at
    // 2.4.
    press(box, box->claimButton());
    stepSeconds(2.0);
    EXPECT_NE(board->childByName(LayerMonopolyOpenBox::kNodeName), nullptr);
    stepSeconds(0.4);
    EXPECT_EQ(board->childByName(LayerMonopolyOpenBox::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), expectedCoins); // the flights pay nothing more
}

// Claiming does not require the third box. This test also covers the monopoly dice that the
// previous one leaves out: each dice prize among the two boxes adds one die, and the count must be
// the same after the popup has closed.
TEST_F(MonopolyRewardsTest, ClaimingAfterTwoBoxesPaysThoseTwo)
{
    Board* board = open();
    auto* box = LayerMonopolyOpenBox::create();
    board->addChild(box, 1, LayerMonopolyOpenBox::kNodeName);
    const int dice = Board::getDiceCount();
    int dicePrizes = 0;
    for (int i : {1, 3})
    {
        press(box, box->boxButton(i));
        dicePrizes += box->prize(i).item == GameItem::MonopolyDice ? 1 : 0;
    }
    EXPECT_EQ(box->countLabel()->text(), "(2/3)");
    EXPECT_EQ(Board::getDiceCount(), dice + dicePrizes);
    press(box, box->claimButton());
    // Only two boxes are open, so the limit of three is not what stops this tap; the claim is.
    press(box, box->boxButton(0)); // nothing opens once claimed
    EXPECT_FALSE(box->isOpen(0));
    stepSeconds(2.5);
    EXPECT_EQ(board->childByName(LayerMonopolyOpenBox::kNodeName), nullptr);
    EXPECT_EQ(Board::getDiceCount(), dice + dicePrizes);
}

} // namespace
