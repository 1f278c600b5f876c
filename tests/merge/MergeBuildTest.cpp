// The first build mode: which held items are ready, the delivery of a ready item into its part
// with the page turned during the flight, and the reward of a finished building, paid once.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOverview.h"
#include "src/merge/LayerMergeStorage.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

/// The entry's build icon, found under its node name.
ItemMergeBuildIcon* buildIconOf(const eng::Node* entry)
{
    return entry->childAs<ItemMergeBuildIcon>(ItemMergeBuildIcon::kNodeName);
}

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Build = LayerMergeBuild;

class MergeBuildTest : public MergeTest
{
protected:
    // Writes one building's flags in their stored form: kMaxItems fields joined by stars, the
    // first ones set. For example storeFlags(1, 1) stores "1*0*0..." under merge_build_finished1.
    // It writes to the store alone, so a layer that is already open has to read the flags again.
    static void storeFlags(int building, int delivered)
    {
        std::string text;
        for (int j = 0; j < Build::kMaxItems; ++j)
            text += std::string(j > 0 ? "*" : "") + (j < delivered ? "1" : "0");
        Store::shared().setString("merge_build_finished" + std::to_string(building), text);
    }
    // Goes through the real icon tap and gives the layer one frame to appear. The check here
    // doesn't stop the test, so callers that use the pointer assert it themselves.
    LayerMergeBuild* openBuild(LayerMergeEntry* entry)
    {
        tapNode(buildIconOf(entry)->button());
        stepFrames(1);
        LayerMergeBuild* build = buildOf(entry);
        EXPECT_NE(build, nullptr);
        return build;
    }
    static LayerMergeBuild* buildOf(LayerMergeEntry* entry)
    {
        return entry->childAs<LayerMergeBuild>(getTableString(Build::kNameEntry));
    }
    // The popup hangs on the entry, not on the build layer. Null means that it hasn't opened yet
    // or has already gone.
    static LayerMergeBuildReward* rewardOf(LayerMergeEntry* entry)
    {
        return entry->childAs<LayerMergeBuildReward>(getTableString(Build::kRewardNameEntry));
    }
    /// Stands in for the building's art: a part node per requirement, named type_level.
    static void addParts(LayerMergeBuild* build, int page)
    {
        // Requirement 6/5 becomes a node named "6_5" under the page. The parts have to exist
        // before tagBuildingParts() runs, since the tagging works on these nodes, and the view is
        // refreshed last.
        for (int j = 0; j < Build::counts[size_t(page)]; ++j)
        {
            const MergeItemData item = Build::buildItems[size_t(page)][size_t(j)];
            eng::Node* part = eng::Node::create();
            build->page(page)->addChild(part, 0, std::to_string(item.type) + "_" + std::to_string(item.level));
        }
        build->tagBuildingParts();
        build->updateView();
    }
};

TEST_F(MergeBuildTest, ReadyItemsAreTheCurrentBuildingsMissingOnes)
{
    Store::shared().setInt("merge_build_index", 1);
    // The storage is a flat list of type and level pairs: this holds one 6/10 and one 4/4.
    Store::shared().setString("merge_storage", "6*10*4*4");
    storePlate({{{0, 0}, {6, 5}}, {{1, 0}, {1, 7}}, {{2, 0}, {1, 5}}, {{3, 0}, {6, 5}}, {{4, 0}, {1, 3}}});
    openBoard();
    // Plate items come first in cell order, then those in storage. The second 6/5 is left out
    // because one is enough for its part, and 4/4, 1/5 and 1/3 aren't needed by building 1.
    const std::vector<MergeItemData> expected = {{6, 5}, {1, 7}, {6, 10}};
    EXPECT_EQ(ItemMergeBuildIcon::finishedItems, expected);
    EXPECT_EQ(ItemMergeBuildIcon::getReadyCount(6, 5), 1);
    EXPECT_FALSE(Build::isNeededByCurrentBuilding(1, 5)); // building 0's
    EXPECT_FALSE(Build::isNeededByCurrentBuilding(1, 3));
    // Once its flag is stored the part no longer asks for its item, although the plate still holds
    // two of them.
    storeFlags(1, 1); // 6/5 delivered
    EXPECT_FALSE(Build::isNeededByCurrentBuilding(6, 5));
    EXPECT_EQ(Build::getDeliveredCount(), 1);
    EXPECT_EQ(Build::getRequiredCount(), 15);
    // A stored index outside 0..4 reads as the nearest building.
    Store::shared().setInt("merge_build_index", 9);
    EXPECT_EQ(Build::index(), 4);
    // The number of open chains depends on the current building and isn't a running total: it
    // falls back to 8 at the last one.
    const int chains[] = {8, 10, 12, 14, 8};
    for (int i = 0; i < 5; ++i)
    {
        Store::shared().setInt("merge_build_index", i);
        EXPECT_EQ(Build::getUnlockedChainCount(), chains[i]);
    }
}

TEST_F(MergeBuildTest, ADeliveryDuringAPageTurnSetsOnlyItsBuildingsFlag)
{
    Store::shared().setInt("merge_build_index", 1);
    storeFlags(2, 3);
    // Building 2's flags are kept as text, so the later comparison catches a change in any field.
    const std::string building2 = stored("merge_build_finished2");
    storePlate({{{0, 0}, {6, 5}}});
    LayerMergeEntry* entry = openEntry();
    LayerMergeBuild* build = openBuild(entry);
    ASSERT_NE(build, nullptr);
    addParts(build, 1);
    build->showReadyItems();
    ASSERT_EQ(build->readyRow()->children().size(), 1u);
    eng::Node* ready = build->readyRow()->children().front().get();
    // The tag is the item's place in building 1's requirement list, the same index as the flag
    // that the delivery sets below.
    EXPECT_EQ(ready->tag(), 0);
    touchTap(eng::ui::findAs<eng::ui::Button>(ready, getTableString(10)));
    // The item leaves the row at the tap, before it lands, so it can't be tapped again during the
    // flight.
    EXPECT_TRUE(build->readyRow()->children().empty());
    // The page turns while the item flies.
    build->showPage(2, false);
    stepSeconds(0.8);
    EXPECT_EQ(stored("merge_build_finished2"), building2);
    EXPECT_TRUE(Build::readDeliveredFlags(1)[0]);
    EXPECT_EQ(Build::getDeliveredCount(), 1);
    EXPECT_TRUE(entry->board()->itemAt(0, 0)->isEmpty());
    // The item is used up both on the open board and in the saved plate, so it doesn't come back
    // on the next visit.
    EXPECT_EQ(savedPlate()[0], 0);
    EXPECT_EQ(Build::selectIndex, 2);
    // The static flags follow the shown page, not the current building: after the turn they are
    // those of building 2.
    EXPECT_EQ(Build::finished, Build::readDeliveredFlags(2));
}

TEST_F(MergeBuildTest, AFinishedBuildingPaysItsCoinsAndTheNextStarts)
{
    Store::shared().setInt("merge_build_index", 2);
    storeFlags(2, 20);
    // Starting from no coins lets the balance be compared directly with the reward.
    Store::shared().setInt("gold_count", 0);
    LayerMergeEntry* entry = openEntry();
    openBuild(entry);
    stepSeconds(0.4);
    LayerMergeBuildReward* reward = rewardOf(entry);
    ASSERT_NE(reward, nullptr);
    // The claim stays off while the coins are still counting up.
    EXPECT_FALSE(reward->claimButton()->isEnabled());
    stepSeconds(0.5);
    // While counting, the last three characters roll with the label's tag: tag 0 shows 210 and tag
    // 4 shows 210 + 444 = 654.
    EXPECT_EQ(reward->coinText()->text().substr(reward->coinText()->text().size() - 3),
              std::to_string(210 + 111 * (reward->coinText()->tag() % 10)));
    stepSeconds(1.5);
    EXPECT_EQ(reward->coinText()->text(), "100,000");
    EXPECT_EQ(reward->coinText()->scale(), 0.9f);
    ASSERT_TRUE(reward->claimButton()->isEnabled());
    touchTap(reward->claimButton());
    // The coins, the step to building 3 and the page selection are all written in the tap itself.
    // The popup needs until the next wait to leave.
    EXPECT_EQ(CoinBalance::count(), 100000);
    EXPECT_EQ(Store::shared().getInt("merge_build_index", 0), 3);
    EXPECT_EQ(Build::selectIndex, 3);
    stepSeconds(1.0);
    EXPECT_EQ(rewardOf(entry), nullptr);
}

TEST_F(MergeBuildTest, TheLastBuildingPaysOnceAlsoWhenThePlayerLeftBeforeClaiming)
{
    Store::shared().setInt("merge_build_index", 4);
    storeFlags(4, 29);
    Store::shared().setInt("gold_count", 0);
    LayerMergeEntry* entry = openEntry();
    openBuild(entry);
    stepSeconds(0.4);
    ASSERT_NE(rewardOf(entry), nullptr);
    // This key tells whether the last building has been paid. The open popup alone doesn't set it.
    EXPECT_EQ(Store::shared().getInt("merge_build_all", 0), 0);
    // Leaving without a claim must not lose the reward. The old entry, its layer and its popup are
    // not to be used after this.
    entry->removeFromParent();
    stepFrames(2);

    entry = openEntry();
    openBuild(entry);
    stepSeconds(0.4);
    LayerMergeBuildReward* reward = rewardOf(entry);
    ASSERT_NE(reward, nullptr);
    stepSeconds(2.1);
    // claim() is called directly, without the button, so the second call tests the method's own
    // guard. A second payment would give 2,000,000.
    reward->claim();
    reward->claim();
    EXPECT_EQ(CoinBalance::count(), 1000000);
    EXPECT_EQ(Store::shared().getInt("merge_build_all", 0), 1);
    // No building follows, so the index stays at 4, and merge_build_all is what keeps a later
    // visit from paying again.
    EXPECT_EQ(Store::shared().getInt("merge_build_index", 0), 4);
    stepSeconds(1.0);
    entry->removeFromParent();
    stepFrames(2);

    entry = openEntry();
    openBuild(entry);
    // Longer than the 0.4 s after which the popup was up on the earlier visits, so null means it
    // won't open rather than not yet.
    stepSeconds(0.5);
    EXPECT_EQ(rewardOf(entry), nullptr);
    EXPECT_EQ(CoinBalance::count(), 1000000);
}

TEST_F(MergeBuildTest, TheOverviewStripCentresThePageAndJumpsTheBuildPage)
{
    Store::shared().setInt("merge_build_index", 2);
    LayerMergeEntry* entry = openEntry();
    LayerMergeBuild* build = openBuild(entry);
    ASSERT_NE(build, nullptr);
    // The shown page differs from the current building, so the checks can tell the centred card
    // (3) from the marked one (2).
    build->showPage(3, false);
    touchTap(eng::ui::findAs<eng::ui::Button>(eng::ui::findChild(build->children().front().get(), getTableString(41)),
                                              getTableString(6549)));
    auto* overview = entry->childAs<LayerMergeOverview>(LayerMergeOverview::kNodeName);
    ASSERT_NE(overview, nullptr);
    // Cards are 574.43 apart, and 3 x 574.43 = 1723.29 brings card 3 to the centre.
    EXPECT_FLOAT_EQ(overview->scroll()->innerPosition().x, -1723.29f);
    for (int i = 0; i < LayerMergeOverview::kCards; ++i)
    {
        EXPECT_EQ(overview->card(i)->scale(), i == 3 ? 1.0f : 0.8f) << i;
        EXPECT_EQ(overview->marker(i)->isVisible(), i == 2) << i;
    }
    // 861.645 is 1.5 card steps, halfway between cards 1 and 2. Both then have the scale halfway
    // between 0.8 and 1.0.
    overview->scroll()->setInnerPosition({-861.645f, 0.0f});
    EXPECT_NEAR(overview->card(1)->scale(), 0.9f, 1e-4);
    EXPECT_NEAR(overview->card(2)->scale(), 0.9f, 1e-4);
    ASSERT_TRUE(scrollIntoView(overview->cardButton(1)));
    touchTap(overview->cardButton(1));
    // The tap selects the page at once; the strip itself takes longer to close.
    EXPECT_EQ(Build::selectIndex, 1);
    stepSeconds(1.2);
    EXPECT_EQ(entry->childByName(LayerMergeOverview::kNodeName), nullptr);
}

} // namespace
