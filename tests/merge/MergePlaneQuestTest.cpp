// The plane quest: the ladder's entries and thresholds past its table, a claim granted with the
// advanced count in one write and shown by the reward popup, the tips below the threshold, and
// the cards sliding on to the next claim once the reward is collected.

#include "src/merge/ItemMergeChest.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergePlaneQuest.h"
#include "src/merge/LayerMergeRewardList.h"
#include "src/merge/MergeConfig.h"
#include "tests/merge/MergeTestSupport.h"

#include "src/core/LangText.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace
{

using testing_support::MergeTest;

class MergePlaneQuestTest : public MergeTest
{
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
    }
    LayerMergePlaneQuest* openQuest()
    {
        auto* quest = LayerMergePlaneQuest::create();
        scene()->addChild(quest);
        stepFrames(1);
        return quest;
    }
};

TEST_F(MergePlaneQuestTest, TheLadderRepeatsItsLastEightEntriesAtRisingNeeds)
{
    struct Case
    {
        int claim, entry, need;
    };
    for (const Case c : {Case{0, 0, 80}, Case{20, 20, 4500}, Case{28, 28, 12000}, Case{29, 21, 12000},
                         Case{30, 22, 13000}, Case{36, 28, 19000}, Case{37, 21, 20000}, Case{45, 21, 28000},
                         Case{-5, 0, 80}, Case{2147483647, 23, 2147483647}})
    {
        SCOPED_TRACE(c.claim);
        EXPECT_EQ(LayerMergePlaneQuest::entryOf(c.claim), c.entry);
        EXPECT_EQ(LayerMergePlaneQuest::needOf(c.claim), c.need);
    }
    // After 30 claims the red dot waits for 13,000 planes.
    MergeConfig::set(EMergeConfig::PlaneRewardsClaimed, 30);
    MergeConfig::set(EMergeConfig::PlaneCount, 12999);
    EXPECT_FALSE(LayerMergePlaneQuest::checkShowClaimForm());
    MergeConfig::change(EMergeConfig::PlaneCount, 1);
    EXPECT_TRUE(LayerMergePlaneQuest::checkShowClaimForm());
}

TEST_F(MergePlaneQuestTest, EightyPlanesClaimTwoChestsOnceAndTheCardsMoveOn)
{
    MergeConfig::set(EMergeConfig::PlaneCount, 79);
    LayerMergePlaneQuest* quest = openQuest();
    EXPECT_EQ(quest->planesText()->text(), "79");
    EXPECT_EQ(quest->card(0).claimNeed->text(), "X80");
    EXPECT_EQ(quest->card(3).lockedNeed->text(), "X240");
    EXPECT_TRUE(quest->card(0).claim->isVisible());
    EXPECT_FALSE(quest->card(1).claim->isVisible());
    EXPECT_TRUE(quest->card(1).locked->isVisible());
    EXPECT_FALSE(LayerMergePlaneQuest::checkShowClaimForm());

    touchTap(quest->card(0).claim);
    EXPECT_EQ(ItemMergeTips::contentString, LangText::getString("hit_merge.csv", 71));
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneRewardsClaimed), 0);
    EXPECT_EQ(scene()->childByName(LayerMergeRewardList::kNodeName), nullptr);

    MergeConfig::change(EMergeConfig::PlaneCount, 1);
    EXPECT_TRUE(LayerMergePlaneQuest::checkShowClaimForm());
    const int chests = ItemMergeChest::count(0);
    touchTap(quest->card(2).locked); // any card claims the next
    // Granted with the claim, before the popup is even tapped: an app ended now loses nothing.
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneRewardsClaimed), 1);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneCount), 80); // planes are never spent
    auto* popup = scene()->childAs<LayerMergeRewardList>(LayerMergeRewardList::kNodeName);
    ASSERT_NE(popup, nullptr);
    popup->claim();
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2); // the popup's claim only shows it
    stepSeconds(4.0);
    EXPECT_EQ(scene()->childByName(LayerMergeRewardList::kNodeName), nullptr);
    EXPECT_EQ(quest->card(0).claimNeed->text(), "X120");
    EXPECT_FLOAT_EQ(quest->card(0).node->positionX(), float(quest->card(0).node->tag()));
    EXPECT_FLOAT_EQ(quest->card(0).claim->scale(), 1.0f);
    touchTap(quest->card(0).claim);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneRewardsClaimed), 1); // 120 needed
}

} // namespace
