// The shared reward popups: what they show, when they grant, and that a popup or parent leaving
// mid-flight (a scene change) or the app pausing neither loses nor doubles a reward.

#include "src/core/GameItemStore.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/LevelQuestData.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"

using store_test::StoreTest;

#include <vector>

namespace
{

// Fixture around LayerRewardItems. coins() and undos() read the stored balance, which moves as
// soon as show() grants. NodeCoins::shownCount() is the displayed figure and lags behind until the
// copies land, so the tests compare the two.
class RewardItemsTest : public StoreTest
{
protected:
    /// A popup on parent with 100 coins and 2 + 3 undos: two cells.
    LayerRewardItems* open(eng::Node* parent)
    {
        LayerRewardItems* popup = LayerRewardItems::create();
        // The popup joins its parent before show(), because the flying copies are placed on that
        // parent.
        parent->addChild(popup, 3);
        popup->addItem(GameItem::Coins, 100);
        popup->addItem(GameItem::Undo, 2);
        // The second undo entry merges with the first: one cell stands for 5 undos, so open()
        // yields two cells, not three.
        popup->addItem(GameItem::Undo, 3);
        popup->show();
        return popup;
    }
    int coins() { return GameItemStore::getCount(GameItem::Coins); }
    int undos() { return GameItemStore::getCount(GameItem::Undo); }
};

} // namespace

// Cells stand 120 apart, centred on x 0. Past six items, the first six fill the upper row and all
// the rest share one lower row: item 6 of 15 opens a row of nine, so x = -(9 - 1) / 2 * 120 =
// -480. A single row sits at y -20; two rows sit 75 above and below that, at 55 and -95.
TEST(LayerRewardItemsLayout, RowsOfSixCentredWithTheRestBelow)
{
    struct Case
    {
        int t, p;
        float x, y;
    };
    // index among the shown, items shown, expected place
    const Case cases[] = {{0, 1, 0, -20},     {0, 2, -60, -20},   {1, 2, 60, -20},   {0, 3, -120, -20},
                          {2, 3, 120, -20},   {0, 7, -300, 55},   {5, 7, 300, 55},   {6, 7, 0, -95},
                          {6, 12, -300, -95}, {11, 12, 300, -95}, {6, 15, -480, -95}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.t << " of " << c.p);
        const eng::Vec2 at = LayerRewardItems::cellPosition(c.t, c.p);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
}

TEST_F(RewardItemsTest, GrantsTheSummedItemsOnceAtShowAndCountsTheCoinsInAsTheLastCopyLands)
{
    const int coins0 = coins(), undos0 = undos();
    LayerRewardItems* popup = open(scene());
    ASSERT_EQ(popup->rowCells().size(), 2u);
    // The flying copies wait hidden on the popup's host (z 5), the first at the row's scale.
    std::vector<eng::Node*> copies;
    for (const auto& child : scene()->children())
        if (child.get() != popup && child->localZ() == 5)
            copies.push_back(child.get());
    // One copy flies per cell, not per unit: 100 coins and 5 undos make two.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FLOAT_EQ(copies[0]->scale(), 0.7f);
    EXPECT_FALSE(copies[0]->isVisible());
    // No time has been stepped since show(), so the grant does not wait for the flight. That is
    // why a later removal cannot lose it.
    EXPECT_EQ(coins(), coins0 + 100);
    EXPECT_EQ(undos(), undos0 + 5);

    // The last copy leaves at 1.1 s and lands at 2.1 s: the counters show the coins then.
    stepSeconds(2.05);
    // At 2.05 s the stored balance is already 100 higher, but the display still holds the old
    // figure.
    EXPECT_EQ(NodeCoins::shownCount(), coins0);
    stepSeconds(0.1);
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + 100);
    stepSeconds(0.4);
    EXPECT_EQ(scene()->childByName("item"), nullptr);
    for (const auto& child : scene()->children())
        EXPECT_EQ(dynamic_cast<LayerRewardItems*>(child.get()), nullptr);
    // Three more seconds give any leftover callback the chance to grant a second time.
    stepSeconds(3);
    EXPECT_EQ(coins(), coins0 + 100);
    EXPECT_EQ(undos(), undos0 + 5);
}

TEST_F(RewardItemsTest, LeavingMidFlightNeitherLosesNorDoubles)
{
    const int undos0 = undos(), coins0 = coins();
    // The popup alone is removed while its copies fly.
    LayerRewardItems* popup = open(scene());
    // 1.5 s falls between the last copy's start at 1.1 s and its landing at 2.1 s, so the removal
    // cuts a flight short.
    stepSeconds(1.5);
    popup->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(undos(), undos0 + 5);
    // Leaving early brings the displayed coins up to the stored balance, although the copies never
    // landed in the usual way.
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + 100);
    stepSeconds(3);
    EXPECT_EQ(undos(), undos0 + 5);

    // The parent goes before the flight starts.
    eng::Node* layer = eng::Node::create();
    scene()->addChild(layer);
    open(layer);
    stepSeconds(0.5);
    layer->removeFromParent();
    // Checked without stepping a frame: 5 undos from the first popup and 5 granted when the second
    // was shown.
    EXPECT_EQ(undos(), undos0 + 10);

    // The scene is replaced mid-flight.
    open(scene());
    stepSeconds(1.5);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(2);
    EXPECT_EQ(undos(), undos0 + 15);
    stepSeconds(3);
    EXPECT_EQ(undos(), undos0 + 15);
    // Three popups were opened in this test, each with 100 coins and 5 undos, hence 300 here and
    // 15 above.
    EXPECT_EQ(coins(), coins0 + 300);
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + 300);
}

TEST_F(RewardItemsTest, TheBackgroundFreezesTheFlightWithoutLosingIt)
{
    const int coins0 = coins();
    open(scene());
    stepSeconds(1.5);
    eng::Stage::instance().pause();
    // Only 0.6 s of the flight is left, so five seconds would land it if the pause did not hold
    // it.
    stepSeconds(5);
    EXPECT_EQ(NodeCoins::shownCount(), coins0);
    eng::Stage::instance().resume();
    // The flight continues from 1.5 s and reaches 2.5 s, past the landing at 2.1 s.
    stepSeconds(1);
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + 100);
    stepSeconds(2);
    EXPECT_EQ(coins(), coins0 + 100);
}

TEST_F(RewardItemsTest, EmptyAndBadItemsAreNeitherShownNorGranted)
{
    const int undos0 = undos();
    LayerRewardItems* popup = LayerRewardItems::create();
    scene()->addChild(popup);
    popup->addItem(GameItem::Undo, 0);
    popup->addItem(GameItem::WildCard, -4);
    // The cast makes a value that names no item, to show that addItem() checks the kind as well as
    // the count.
    popup->addItem(static_cast<GameItem>(90), 5);
    popup->addItem(GameItem::None, 5);
    popup->show();
    // Refused items leave no cell behind, and show() must cope with an empty row.
    EXPECT_TRUE(popup->rowCells().empty());
    stepSeconds(3);
    EXPECT_EQ(undos(), undos0);
    EXPECT_TRUE(logContains("cannot be carried"));
}

TEST_F(StoreTest, GiftRewardRowPositions)
{
    struct Case
    {
        int count, index;
        float x;
    };
    // rewards, index, x (y is always 410)
    const Case cases[] = {{1, 0, 640}, {2, 0, 540}, {2, 1, 740}, {3, 2, 790}, {4, 0, 415}, {4, 3, 865}, {5, 4, 940}};
    for (int width : {1080, 1480})
    {
        UiTheme::screenSize = width;
        // The expected x values are for a 1280 wide screen, where the row is centred on 640. Other
        // widths shift it by half the difference: 1080 gives -100 and 1480 gives +100. Two rewards
        // stand 200 apart, larger rows 150: the first of four is at 640 - 1.5 * 150 = 415.
        const float off = float((width - 1280) / 2);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << width << ": " << c.index << " of " << c.count);
            const eng::Vec2 at = LayerGiftReward::getRewardPosition(c.count, c.index);
            EXPECT_FLOAT_EQ(at.x, c.x + off);
            EXPECT_FLOAT_EQ(at.y, 410);
        }
    }
}

TEST_F(StoreTest, GiftRewardGrantsEachRewardWhenAddedAndFliesThemOnCollect)
{
    countPosts("check_show_layer");
    const int coins0 = GameItemStore::getCount(GameItem::Coins);
    const int undos0 = GameItemStore::getCount(GameItem::Undo);
    LayerGiftReward* popup = LayerGiftReward::create();
    scene()->addChild(popup, 1, LayerGiftReward::childName());
    EXPECT_FALSE(popup->isVisible());
    popup->addReward(GameItem::Coins, 500, {100, 100});
    popup->addReward(GameItem::Undo, 2, {200, 100});
    popup->show();
    // A reward added after show() joins the open row on the next show(). It keeps its own cell
    // although coins are already there, so three cells are expected below.
    popup->addReward(GameItem::Coins, 300, {100, 100});
    popup->show();
    // Granted with the quest that earned them; the popup only shows them.
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos0 + 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins0 + 800);
    stepSeconds(1.1);
    ASSERT_EQ(popup->rewardCells().size(), 3u);
    // The third cell must stand where a row of three puts it, not where the earlier row of two
    // would.
    EXPECT_FLOAT_EQ(popup->rewardCells()[2]->positionX(), LayerGiftReward::getRewardPosition(3, 2).x);

    LevelQuestData::willReward = true;
    const size_t children = scene()->children().size();
    touchTap(popup->collectButton());
    tapNode(popup->collectButton()); // a second tap where the button was does nothing
    EXPECT_FALSE(popup->collectButton()->isEnabled());
    EXPECT_GT(scene()->children().size(), children) << "the rewards fly";
    stepSeconds(0.5);
    // The post comes between 0.5 s and 1.1 s after the tap, and exactly once despite the second
    // tap. By then willReward has been cleared.
    EXPECT_EQ(posts("check_show_layer"), 0);
    stepSeconds(0.6);
    EXPECT_EQ(posts("check_show_layer"), 1);
    EXPECT_FALSE(LevelQuestData::willReward);
    stepSeconds(2.5);
    EXPECT_EQ(scene()->childByName(LayerGiftReward::childName()), nullptr);
    stepSeconds(2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins0 + 800);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos0 + 2);
}

TEST_F(StoreTest, GiftRewardLeftUncollectedIsGrantedOnce)
{
    const int undos0 = GameItemStore::getCount(GameItem::Undo);
    const int coins0 = GameItemStore::getCount(GameItem::Coins);
    LayerGiftReward* popup = LayerGiftReward::create();
    scene()->addChild(popup, 1);
    popup->addReward(GameItem::Undo, 2, {0, 0});
    popup->addReward(GameItem::Coins, 700, {0, 0});
    popup->show();
    stepSeconds(0.5);
    // The popup goes without a tap on collect; the rewards were granted by addReward(), so nothing
    // is lost.
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos0 + 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins0 + 700);

    // Collected, then the scene goes while the coins fly: each is granted once.
    popup = LayerGiftReward::create();
    scene()->addChild(popup, 1);
    popup->addReward(GameItem::Coins, 1200, {0, 0});
    popup->addReward(GameItem::Undo, 1, {0, 0});
    popup->show();
    stepSeconds(0.5); // the popup opens
    touchTap(popup->collectButton());
    stepSeconds(0.3);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepSeconds(3);
    // 2 undos from the uncollected popup and 1 from this one; the coins are 700 + 1200 = 1900.
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos0 + 3);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins0 + 1900);
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + 1900);
}
