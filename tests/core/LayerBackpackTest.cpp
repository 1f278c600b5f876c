/*
 * Builds the backpack layer in a test scene and looks up its icons by item number. One test
 * compares every icon's place with slotOf; the other sets the stock before creating the layer,
 * because the labels keep the values read then.
 */
#include "src/core/LayerBackpack.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "tests/common/GameTest.h"

namespace
{

using Backpack = testing_support::GameTest;

std::string labelOf(eng::Node* icon)
{
    auto* label = icon ? eng::ui::findAs<eng::ui::Text>(icon, "Text") : nullptr;
    return label ? label->text() : "<none>";
}

TEST_F(Backpack, EveryItemKeepsItsGridSlotAndItemsWithoutIconLeaveTheirSlotEmpty)
{
    LayerBackpack* backpack = LayerBackpack::create();
    scene()->addChild(backpack);
    ASSERT_NE(backpack->container(), nullptr);

    // Six columns 90 apart, rows 100 apart going down: item 68 is row 11, column 2, so x = 80 + 2
    // * 90 = 260 and y = 333 - 11 * 100 = -767.
    EXPECT_EQ(LayerBackpack::slotOf(5), eng::Vec2(530, 333));
    EXPECT_EQ(LayerBackpack::slotOf(6), eng::Vec2(80, 233));
    EXPECT_EQ(LayerBackpack::slotOf(68), eng::Vec2(260, -767));
    int icons = 0;
    for (int g = 0; g < kGameItemCount; ++g)
    {
        SCOPED_TRACE(g);
        eng::Ptr<eng::Node> probe = GameItemStore::getNode(toGameItem(g), 1, 5, false);
        eng::Node* icon = backpack->itemIcon(g);
        ASSERT_EQ(icon != nullptr, probe != nullptr);
        if (!icon)
            continue;
        ++icons;
        EXPECT_EQ(icon->position(), LayerBackpack::slotOf(g));
        EXPECT_EQ(icon->name(), "item");
        EXPECT_FLOAT_EQ(icon->scale(), 0.6f);
    }
    for (int g : {50, 51, 66, 68})
        EXPECT_EQ(backpack->itemIcon(g), nullptr) << g;
    // Icons and the close button, nothing else: no null child or stand-in was added.
    size_t items = 0;
    for (const auto& child : backpack->container()->children())
        items += child->name() == "item";
    EXPECT_EQ(items, size_t(icons));
}

TEST_F(Backpack, TimedItemsShowTheirTimeLeftAndValuesAreReadOnce)
{
    GameItemStore::addUnlimitedTime(GameItem::UnlimitedStartBooster2, 600);
    // Adding the difference makes the balance 1234 whatever it started at.
    CoinBalance::addCoins(1234 - CoinBalance::count());
    LayerBackpack* backpack = LayerBackpack::create();
    scene()->addChild(backpack);

    for (int g : {7, 9, 10, 15, 13})
        EXPECT_EQ(labelOf(backpack->itemIcon(g)), formatTimeShort(0)) << g;
    EXPECT_EQ(labelOf(backpack->itemIcon(8)), formatTimeShort(600));
    const std::string coins = labelOf(backpack->itemIcon(11));
    EXPECT_EQ(coins, GameItemStore::countText(GameItem::Coins, 1234));
    // The balance is now 1734, yet the open layer must still show 1234.
    CoinBalance::addCoins(500);
    stepSeconds(2);
    EXPECT_EQ(labelOf(backpack->itemIcon(11)), coins);
    EXPECT_EQ(labelOf(backpack->itemIcon(8)), formatTimeShort(600));

    tapNode(backpack->closeButton());
    stepFrames(1);
    // One frame after the tap the layer is still attached; it leaves once its closing time has
    // passed.
    EXPECT_EQ(backpack->parent(), scene());
    stepSeconds(0.35);
    EXPECT_EQ(scene()->childCount(), 0u);
}

} // namespace
