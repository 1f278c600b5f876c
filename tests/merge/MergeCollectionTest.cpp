// The merge collection: discovered items and opened chests in their stored bits, the icon's
// badge, the popup's rows by build progress and a chest opened once.

#include "src/core/CoinBalance.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeCollectionIcon.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/NodeMergeCollectionChest.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Collection = LayerMergeCollection;

class MergeCollectionTest : public MergeTest
{
protected:
    // Takes the level counted from 1, as markSeen does, and turns it into the cell index counted
    // from 0. Gives null when the cell or its chest is missing.
    static NodeMergeCollectionChest* chestOf(Collection* popup, int t, int level)
    {
        eng::Node* cell = popup->cell(t, level - 1);
        return cell != nullptr ? dynamic_cast<NodeMergeCollectionChest*>(cell->childByName("NodeMergeCollectionChest"))
                               : nullptr;
    }
};

TEST_F(MergeCollectionTest, AFirstMadeItemSetsItsBitAndRaisesTheBadgeOnce)
{
    storePlate({});
    LayerMergeEntry* entry = openEntry();
    ItemMergeCollectionIcon* icon = entry->collectionIcon();
    EXPECT_FALSE(icon->badge()->isVisible());
    int posts = 0;
    // The observer counts into a local variable, which shows that a repeated markSeen posts
    // nothing.
    eng::Notifications::instance().addObserver(scene(), Collection::kChangedNotification, [&posts] { ++posts; });
    Collection::markSeen(1, 3, true);
    EXPECT_EQ(posts, 1);
    const std::string bits = Store::shared().getString("merge_item_unlock");
    // Each set has 17 levels and each piece takes a digit and a separator: (1, 3) is piece 1 * 17
    // + 3 = 20, at character 40.
    EXPECT_EQ(bits.substr(2 * 20, 1), "1");
    // 16 * 17 = 272 digits with 271 separators between them make 543 characters; none follows the
    // last.
    EXPECT_EQ(bits.size(), 272u * 2 - 1);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "1");
    Collection::markSeen(1, 3, true);
    EXPECT_EQ(posts, 1);
    Collection::markSeen(1, 4, true); // level 4 carries no chest
    // The count stays at 1: the repeated level 3 adds nothing, and neither does level 4.
    EXPECT_EQ(Collection::getChestCount(), 1);
}

TEST_F(MergeCollectionTest, StoredClaimsReadEveryPieceAndPadTheRest)
{
    Store::shared().setString("merge_item_claim", "1");
    // Drops what is in memory, so the shortened string just stored is the one that gets read.
    Collection::unload();
    // 16 sets of 17 levels: the one stored piece is the first, the padded rest reads unclaimed.
    int claimed = 0;
    for (int type = 0; type < 16; ++type)
        for (int level = 0; level < 17; ++level)
            claimed += Collection::isClaimed(type, level) ? 1 : 0;
    EXPECT_TRUE(Collection::isClaimed(0, 0));
    EXPECT_EQ(claimed, 1);
    // This item would count as a waiting chest, so the zero after reset() shows that both the bit
    // and the count were cleared.
    Collection::markSeen(2, 5, true);
    Collection::reset();
    EXPECT_FALSE(Collection::isUnlocked(2, 5));
    EXPECT_EQ(Collection::getChestCount(), 0);
}

TEST_F(MergeCollectionTest, TheLevelFiveChestGivesTwoChestsOnce)
{
    storePlate({});
    LayerMergeEntry* entry = openEntry();
    // Two chests wait from here on; the badge falls to 1 after the first claim and hides after the
    // second.
    Collection::markSeen(2, 5, true);
    Collection::markSeen(2, 3, true);
    tapNode(entry->collectionIcon()->button());
    stepFrames(2);
    auto* popup = entry->childAs<Collection>(Collection::kNodeName);
    ASSERT_NE(popup, nullptr);
    NodeMergeCollectionChest* chest = chestOf(popup, 2, 5);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->button()->isEnabled());
    EXPECT_FALSE(chestOf(popup, 2, 6)->button()->isEnabled()); // not made yet: locked
    EXPECT_TRUE(chestOf(popup, 2, 6)->greyCopy()->isVisible());
    const int chests = ItemMergeChest::count(0);
    ASSERT_TRUE(scrollIntoView(chest->button()));
    touchTap(chest->button());
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_TRUE(Collection::isClaimed(2, 5));
    EXPECT_FALSE(chest->button()->isEnabled());
    // Called directly, past the disabled button, to show that the claim itself refuses a second
    // time and grants nothing.
    EXPECT_FALSE(Collection::claimChest(2, 5, entry));
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_EQ(entry->collectionIcon()->badgeText()->text(), "1");

    // The level-3 chest pays 500 coins, once the chest popup has left by itself.
    stepSeconds(5);
    // Taken after the wait and just before the tap, so the difference is this chest's pay alone.
    const int coins = CoinBalance::count();
    NodeMergeCollectionChest* small = chestOf(popup, 2, 3);
    ASSERT_TRUE(scrollIntoView(small->button()));
    touchTap(small->button());
    EXPECT_EQ(CoinBalance::count(), coins + 500);
    EXPECT_FALSE(entry->collectionIcon()->badge()->isVisible());
}

TEST_F(MergeCollectionTest, RowsShowByTheBuildModesProgress)
{
    // Content height for each build index. The last two are equal because every row already shows
    // at index 3.
    const int heights[] = {3229, 4113, 4876, 5870, 5870};
    for (int index = 0; index < 5; ++index)
    {
        SCOPED_TRACE(index);
        // Stored before the popup is created, and a new popup is made for each index.
        Store::shared().setInt("merge_build_index", index);
        auto* popup = Collection::create();
        scene()->addChild(popup);
        EXPECT_EQ(Collection::getContentHeight(), heights[index]);
        for (int t = 1; t <= 15; ++t)
        {
            // Rows 9 to 14 open in pairs by integer division: 9 and 10 above index 0, 11 and 12
            // above 1, 13 and 14 above 2. Rows 1 to 8 and row 15 show at any index.
            const bool shown = t <= 8 || t == 15 || index > (t - 9) / 2;
            EXPECT_EQ(popup->row(t)->isVisible(), shown) << t;
        }
        // Row 15 closes the list, so it moves with the height: at index 0 it stands at 100 - 3229
        // = -3129.
        EXPECT_EQ(popup->row(15)->position().y, 100.0f - float(heights[index]));
        popup->removeFromParent();
    }
}

} // namespace
