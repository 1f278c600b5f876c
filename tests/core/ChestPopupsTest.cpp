// The chest reward popup and the self-opening chest claim popups: their draws, targets and the
// moment they pay, and that leaving early pays once.

#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/LayerChestOpen.h"
#include "src/core/LayerChestReward.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/NodeCoins.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "src/core/UiTheme.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"

#include <set>

using store_test::StoreTest;

namespace
{
int count(GameItem item)
{
    return GameItemStore::getCount(item);
}
} // namespace

// The outer slots are coins whose sum lies between 2000 and 2900 in steps of 50, and the middle
// slot is one booster numbered 0 to 6.
TEST_F(StoreTest, ChestRewardDrawsTwoCoinSlotsAndOneBooster)
{
    std::set<int> middles;
    int lowItems = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed)
    {
        // One seed per popup ties each draw to a number, so a failing draw can be repeated from
        // its seed.
        eng::random::seed(seed);
        LayerChestReward* popup = LayerChestReward::create();
        const auto& r = popup->rewards();
        ASSERT_EQ(r[0].item, GameItem::Coins);
        ASSERT_EQ(r[2].item, GameItem::Coins);
        const int sum = r[0].count + r[2].count;
        ASSERT_GE(sum, 2000);
        ASSERT_LE(sum, 2900);
        ASSERT_EQ(sum % 50, 0);
        ASSERT_EQ(r[1].count, 1);
        ASSERT_GE(toInt(r[1].item), 0);
        ASSERT_LE(toInt(r[1].item), 6);
        middles.insert(toInt(r[1].item));
        lowItems += toInt(r[1].item) <= 1 ? 1 : 0;
        popup->setVisible(false); // dropped at the frame's end, before it pays: see the next test
        scene()->addChild(popup);
        popup->removeFromParent();
    }
    // All seven boosters have to turn up within the 200 draws, so a booster that can no longer be
    // drawn fails here.
    EXPECT_EQ(middles.size(), 7u);
    // Boosters 0 and 1 together may take 16 to 69 of the 200 draws. A change to the draw's weights
    // can move this count out of the range.
    EXPECT_GT(lowItems, 15);
    EXPECT_LT(lowItems, 70);

    // card theme, back frame
    const std::pair<int, const char*> backs[] = {{1, "device/filter/cons_infinite.png"},
                                                 {2, "device/past/gard_lead.png"},
                                                 {4, "images/cards4/poker_back7.png"},
                                                 {0, "chopstick/chan_fair.png"},
                                                 {7, "chopstick/chan_fair.png"}};
    // Themes 1, 2 and 4 have frames of their own, while 0 and 7 both get the same one.
    for (const auto& [theme, frame] : backs)
        EXPECT_EQ(LayerChestReward::cardBackFrame(theme), frame);
}

TEST_F(StoreTest, ChestRewardIsGrantedWhenDrawnAndTheSecondPressFliesIt)
{
    const int coins0 = count(GameItem::Coins);
    // Indexed by toInt of the drawn item, so the order here must follow the item numbers 0 to 6.
    const int boosters0[7] = {count(GameItem::WildCard),      count(GameItem::AddFiveCards),
                              count(GameItem::Undo),          count(GameItem::StartBooster1),
                              count(GameItem::StartBooster2), count(GameItem::StartBooster3),
                              count(GameItem::StartBooster4)};
    LayerChestReward* popup = LayerChestReward::create();
    scene()->addChild(popup, 0, "layerChestOpen");
    popup->setType(1);
    // Copied out of the popup, because the last checks still need it after the popup has left the
    // scene.
    const Item booster = popup->rewards()[1];
    const int coinSum = popup->rewards()[0].count + popup->rewards()[2].count;
    // Granted as they are drawn, in the batch of the opened chest: an app ended while the popup
    // is up loses nothing.
    EXPECT_EQ(count(booster.item), boosters0[toInt(booster.item)] + 1);
    EXPECT_EQ(count(GameItem::Coins), coins0 + coinSum);

    // Hidden until the chest has shown itself: a tap where it will be does nothing.
    tapNode(popup->button());
    EXPECT_FALSE(popup->isOpened());
    // Time for the chest to show itself; from here the button is visible and can take the first
    // press.
    stepSeconds(1.5);
    EXPECT_TRUE(popup->button()->isVisible());
    EXPECT_EQ(popup->chest()->skeletonFile(), "ear_rule/ear_overflow/chest_purple.skel");

    touchTap(popup->button());
    EXPECT_TRUE(popup->isOpened());
    EXPECT_FALSE(popup->button()->isVisible());
    tapNode(popup->button()); // during the reveal: nothing
    // The reveal has to end before the second press counts. The chest resting in its "box"
    // animation marks that.
    stepSeconds(3);
    EXPECT_EQ(popup->chest()->currentAnimation(), "box");

    // The flying coins are added to the scene itself, so a growing child count shows that the
    // flight began.
    const size_t children = scene()->children().size();
    touchTap(popup->button());
    EXPECT_GT(scene()->children().size(), children) << "the coins fly";
    tapNode(popup->button()); // a second tap while the coins fly
    stepSeconds(3);
    EXPECT_EQ(count(booster.item), boosters0[toInt(booster.item)] + 1);
    EXPECT_EQ(count(GameItem::Coins), coins0 + coinSum);
    // The number on the coin display has caught up with the stored one, and neither the flight nor
    // the extra tap added coins again.
    EXPECT_EQ(NodeCoins::shownCount(), coins0 + coinSum);
    EXPECT_EQ(scene()->childByName("layerChestOpen"), nullptr);
}

// The popup is never pressed here: its scene is replaced while it waits, and the coins granted at
// the draw must neither be lost nor paid again.
TEST_F(StoreTest, ChestRewardLeftUnopenedPaysOnce)
{
    const int coins0 = count(GameItem::Coins);
    LayerChestReward* popup = LayerChestReward::create();
    scene()->addChild(popup, 0, "layerChestOpen");
    popup->setType(0);
    EXPECT_EQ(popup->chest()->skeletonFile(), "ear_rule/ear_avenue/chest_blue.skel");
    const int coinSum = popup->rewards()[0].count + popup->rewards()[2].count;
    stepSeconds(2);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(2);
    EXPECT_EQ(count(GameItem::Coins), coins0 + coinSum);
    // Well past the time a leftover delayed step would need, the total is still the same.
    stepSeconds(5);
    EXPECT_EQ(count(GameItem::Coins), coins0 + coinSum);
}

TEST_F(StoreTest, ChestClaimTargets)
{
    // The default target is measured from the right edge, so the width is fixed first: 1080 - 125
    // gives x = 955.
    UiTheme::screenSize = 1080;
    LayerChestOpen* open = LayerChestOpen::create();
    scene()->addChild(open);
    open->addRewardItem(GameItem::DreamDashDice, 3);
    open->addRewardItem(GameItem::Undo, 3); // beyond its one reward
    ASSERT_EQ(open->entries().size(), 1u);
    EXPECT_FLOAT_EQ(open->targetOf(0).x, 1080 - 125);
    EXPECT_FLOAT_EQ(open->targetOf(0).y, 120);
    open->setEndPosition({0, 0}); // leaves it unset
    EXPECT_FLOAT_EQ(open->targetOf(0).x, 1080 - 125);
    open->setEndPosition({65, 650});
    EXPECT_FLOAT_EQ(open->targetOf(0).x, 65);

    LayerRewardClaim3* three = LayerRewardClaim3::create();
    scene()->addChild(three);
    // An x of -1000 means no position of its own, even beside an ordinary y such as 5, so the
    // first and third fly to the shared counter. The second keeps its (300, 400), and a fourth
    // item is dropped.
    three->addItem(GameItem::Undo, 1, {-1000, -1000});
    three->addItem(GameItem::Undo, 1, {300, 400});
    three->addItem(GameItem::Undo, 1, {-1000, 5});
    three->addItem(GameItem::Undo, 1, {1, 1});
    ASSERT_EQ(three->entries().size(), 3u);
    const eng::Vec2 counter = three->targetOf(0);
    EXPECT_FLOAT_EQ(three->targetOf(1).x, 300);
    EXPECT_FLOAT_EQ(three->targetOf(1).y, 400);
    EXPECT_FLOAT_EQ(three->targetOf(2).x, counter.x);
    // A fly target set for the popup wins over every item's own: the second item's y goes from 400
    // to 650 too.
    three->setFlyTarget({65, 650});
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(three->targetOf(i).y, 650);
}

TEST_F(StoreTest, ChestClaimsGrantAsTheRewardsAreAddedAndOnlyFlyThem)
{
    const int undos0 = count(GameItem::Undo);
    const int wild0 = count(GameItem::WildCard);
    LayerRewardClaim* claim = LayerRewardClaim::create();
    scene()->addChild(claim);
    claim->addItem(GameItem::Undo, 2);
    claim->addItem(GameItem::WildCard, 1);
    claim->addItem(GameItem::WildCard, 9); // ignored
    // The grant happens inside addItem, before any frame runs. The ignored add grants nothing
    // either: wild cards rise by 1, not by 10.
    EXPECT_EQ(count(GameItem::Undo), undos0 + 2);
    EXPECT_EQ(count(GameItem::WildCard), wild0 + 1);
    stepSeconds(4.5);
    EXPECT_TRUE(claim->isPaid()) << "the flight has started";
    // At 4.5 + 2.65 = 7.15 seconds the flight is over and the popup has left by itself.
    stepSeconds(2.65);
    EXPECT_EQ(count(GameItem::Undo), undos0 + 2);
    EXPECT_EQ(count(GameItem::WildCard), wild0 + 1);
    // Searched by type rather than through the claim pointer, which may no longer be valid once
    // the popup has left.
    for (const auto& child : scene()->children())
        EXPECT_EQ(dynamic_cast<LayerRewardClaim*>(child.get()), nullptr);

    // The scene goes before the flight or during it: paid once.
    for (double leaveAt : {3.0, 4.5})
    {
        SCOPED_TRACE(leaveAt);
        // Read anew in each pass, since the pass before has already added three.
        const int before = count(GameItem::Undo);
        LayerRewardClaim3* three = LayerRewardClaim3::create();
        scene()->addChild(three);
        for (int i = 0; i < 3; ++i)
            three->addItem(GameItem::Undo, 1, {-1000, -1000});
        stepSeconds(leaveAt);
        // Replacing the scene takes the popup away at 3 seconds, before its flight, or at 4.5,
        // during it.
        eng::Stage::instance().runScene(eng::Scene::create());
        stepFrames(2);
        EXPECT_EQ(count(GameItem::Undo), before + 3);
        stepSeconds(3);
        EXPECT_EQ(count(GameItem::Undo), before + 3);
    }
}
