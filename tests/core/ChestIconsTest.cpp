// The map's chest icons: their count labels, the finger of a full chest, the tooltip of one that
// is not full and the chest popup a full one opens.

#include "src/core/GameItemStore.h"
#include "src/core/LayerChestReward.h"
#include "src/core/NodeLevelChestIcon.h"
#include "src/core/NodeStarChestIcon.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using store_test::StoreTest;

namespace
{
/// A spot of its own on the screen for a chest icon, as each chest has its node on the map.
eng::Node* spot(eng::Node* scene, float x)
{
    eng::Node* node = eng::Node::create();
    node->setPosition(x, 200);
    scene->addChild(node);
    return node;
}
} // namespace


TEST_F(StoreTest, AFullStarChestPointsUntilOpenedAndOpensItsPopup)
{
    store().setInt("star_chest_star", 7);
    NodeStarChestIcon* icon = NodeStarChestIcon::create();
    icon->setNodes(scene(), scene());
    EXPECT_EQ(icon->countLabel()->text(), "7/7");
    EXPECT_TRUE(icon->hasFinger());
    EXPECT_TRUE(icon->fullNode()->isVisible());

    touchTap(icon->button());
    auto* popup = dynamic_cast<LayerChestReward*>(scene()->childByName("layerChestOpen"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZ(), 14);
    EXPECT_EQ(popup->chest()->skeletonFile(), "ear_rule/ear_overflow/chest_purple.skel");
    EXPECT_EQ(NodeStarChestIcon::getStars(), 0);
    EXPECT_EQ(store().getInt("star_chest_guide", 0), 1);
    EXPECT_FALSE(icon->hasFinger());
    EXPECT_EQ(icon->countLabel()->text(), "0/7");

    // Filled again: no finger any more; a star on a full chest keeps it at the requirement.
    for (int i = 0; i < 9; ++i)
        icon->addStar();
    EXPECT_EQ(NodeStarChestIcon::getStars(), 7);
    EXPECT_FALSE(icon->hasFinger());
}

TEST_F(StoreTest, APerkShrinksTheChestsOnTheirRefreshNotice)
{
    store().setInt("star_chest_star", 4);
    NodeStarChestIcon* icon = NodeStarChestIcon::create();
    icon->setNodes(scene(), scene());
    EXPECT_EQ(icon->countLabel()->text(), "4/7");
    EXPECT_FALSE(icon->fullNode()->isVisible());
    GameItemStore::addCount(GameItem::BonusStarChestPercent, 30);
    EXPECT_EQ(icon->countLabel()->text(), "4/4");
    EXPECT_TRUE(icon->fullNode()->isVisible());
    EXPECT_EQ(icon->chest()->currentAnimation(), "standby");

    // A perk of 100 would make a chest that needs nothing: it still needs one.
    store().setInt("star_chest_star", 0);
    GameItemStore::addCount(GameItem::BonusStarChestPercent, 70);
    EXPECT_EQ(icon->countLabel()->text(), "0/1");
    touchTap(icon->button());
    EXPECT_EQ(scene()->childByName("layerChestOpen"), nullptr);
}

TEST_F(StoreTest, TheLevelChestPointsOnlyAsItTurnsFull)
{
    store().setInt("level_chest_level", 9);
    NodeLevelChestIcon* icon = NodeLevelChestIcon::create();
    icon->setNodes(scene(), scene());
    EXPECT_EQ(icon->countLabel()->text(), "9/10");
    EXPECT_FALSE(icon->hasFinger());
    // Each chest is titled by its own name.
    EXPECT_EQ(icon->titleLabel()->text(), "Level Chest");
    NodeStarChestIcon* stars = NodeStarChestIcon::create();
    stars->setNodes(spot(scene(), 700), scene());
    EXPECT_EQ(stars->titleLabel()->text(), "Star Chest");
    NodeLevelChestIcon::addLevels(1);
    icon->updateView();
    EXPECT_TRUE(icon->hasFinger());
    touchTap(icon->button());
    auto* popup = dynamic_cast<LayerChestReward*>(scene()->childByName("layerChestOpen"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chest()->skeletonFile(), "ear_rule/ear_avenue/chest_blue.skel");
    EXPECT_EQ(NodeLevelChestIcon::getLevels(), 0);
}

TEST_F(StoreTest, TheTooltipOfAChestNotFull)
{
    // A button below the icons.
    bool reached = false;
    eng::ui::Button* other = eng::ui::Button::create();
    other->setContentSize({100, 100});
    other->setPosition(900, 600);
    other->setClickCallback([&](eng::ui::Widget*) { reached = true; });
    scene()->addChild(other);
    NodeStarChestIcon* stars = NodeStarChestIcon::create();
    stars->setNodes(spot(scene(), 300), scene());
    NodeLevelChestIcon* levels = NodeLevelChestIcon::create();
    levels->setNodes(spot(scene(), 700), scene());

    touchTap(stars->button());
    EXPECT_TRUE(stars->isTooltipOpen());
    stepSeconds(2.4);
    EXPECT_TRUE(stars->isTooltipOpen());
    stepSeconds(0.2);
    EXPECT_FALSE(stars->isTooltipOpen());

    // A second tap closes it; the other chest's tap closes it too.
    touchTap(stars->button());
    touchTap(stars->button());
    EXPECT_FALSE(stars->isTooltipOpen());
    touchTap(stars->button());
    touchTap(levels->button());
    EXPECT_FALSE(stars->isTooltipOpen());
    EXPECT_TRUE(levels->isTooltipOpen());

    // Any touch on the screen closes it, and still reaches what it was meant for.
    tapNode(other);
    EXPECT_FALSE(levels->isTooltipOpen());
    EXPECT_TRUE(reached);
}
