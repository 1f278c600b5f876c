// The item information popups: a chain's levels by what was made, the product marker, and the box
// chains' tabs and contents; the info bar opens the right one.

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeItemBirthInfo.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "src/merge/NodeMergeItemInfoRow.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{

using testing_support::MergeTest;

// Most tests here put a popup straight on the scene and call setType themselves. Only the last one
// goes through the entry screen, where the info bar picks the popup from the selected item's
// chain.
class MergeItemInfoTest : public MergeTest
{
protected:
    template <class T> T* open()
    {
        T* popup = T::create();
        scene()->addChild(popup);
        return popup;
    }
    // Slots count from 1. The answer is null when the slot has no marker child, which a test reads
    // as "this level shows no product".
    static NodeMergeItemInfoRow* marker(LayerMergeItemInfo* info, int i)
    {
        return dynamic_cast<NodeMergeItemInfoRow*>(info->slot(i)->childByName("NodeMergeItemInfoRow"));
    }
};

TEST_F(MergeItemInfoTest, AChainShowsItsLevelsAndMarksWhatWasMade)
{
    int chain = 1;
    // Takes the first chain that ends at level 7 instead of a fixed number, so the chain tables
    // may be reordered. They must keep one such chain, because nothing else ends the loop.
    while (NodeMergeItem::getMaxLevel(chain) != 7)
        ++chain;
    LayerMergeCollection::markSeen(chain, 2, true);
    LayerMergeItemInfo* info = open<LayerMergeItemInfo>();
    info->setType(chain, 2);
    for (int i = 1; i <= LayerMergeItemInfo::kSlots; ++i)
        EXPECT_EQ(info->slot(i)->isVisible(), i <= 7) << i;
    // String 6283 labels a level that was not made yet: hidden on level 2, which was marked above,
    // and shown on level 3.
    EXPECT_FALSE(eng::ui::findChild(info->slot(2), getTableString(6283))->isVisible());
    EXPECT_TRUE(eng::ui::findChild(info->slot(3), getTableString(6283))->isVisible());
    EXPECT_EQ(info->nameText()->text(), LayerMergeItemInfo::getChainTitle(chain) + " lv.2");
}

TEST_F(MergeItemInfoTest, AProductMarkerShowsOnlyOnAMadeLevel)
{
    // (13, 6) puts out one product; the collection's bits reach chains 1..15 only.
    LayerMergeItemInfo* info = open<LayerMergeItemInfo>();
    info->setType(13, 6);
    EXPECT_EQ(marker(info, 6), nullptr);
    LayerMergeCollection::markSeen(13, 6, true);
    // The marker is looked for again only after a second setType, which fills the slots from the
    // changed collection.
    info->setType(13, 6);
    NodeMergeItemInfoRow* row = marker(info, 6);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->productSlot(0)->isVisible());
    EXPECT_EQ(row->productSlot(0)->position(), getStackOffsetByIndex({168, 63}, 0, 1, 82));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(row->productSlot(i)->isVisible());
    // A tap opens the bubble; it closes by itself 2.5 s later.
    touchTap(eng::ui::findAs<eng::ui::Button>(row->children().front().get(), getTableString(1090)));
    EXPECT_TRUE(row->isOpen());
    stepSeconds(2.6);
    EXPECT_FALSE(row->isOpen());
}

TEST_F(MergeItemInfoTest, BoxChainsShowTheirTabsAndContents)
{
    EXPECT_EQ(LayerMergeItemBirthInfo::contents(28, 3).size(), 7u);
    EXPECT_EQ(LayerMergeItemBirthInfo::contents(28, 3).front().type,
              LayerMergeItemBirthInfo::contents(28, 2).front().type);
    // Chain 26 has four tabs, so level 5 is the first one past its contents.
    EXPECT_TRUE(LayerMergeItemBirthInfo::contents(26, 5).empty());
    struct Case
    {
        int type;
        int tabs;
        // The x of the tabs' parent node: four tabs sit at 0, three are moved 100 to the right.
        float shift;
    };
    for (const Case c : {Case{26, 4, 0.0f}, Case{27, 3, 100.0f}, Case{28, 3, 100.0f}})
    {
        SCOPED_TRACE(c.type);
        LayerMergeItemBirthInfo* info = open<LayerMergeItemBirthInfo>();
        info->setType(c.type, 1);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(info->tab(j)->isVisible(), j <= c.tabs) << j;
        EXPECT_EQ(info->tab(1)->parent()->position().x, c.shift);
        const size_t shown = LayerMergeItemBirthInfo::contents(c.type, 1).size();
        // The popup has seven cells and hides those past the contents; a list of seven, as for
        // (28, 3), would fill them all.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(info->cell(i)->isVisible(), size_t(i) < shown) << i;
        touchTap(eng::ui::findAs<eng::ui::Button>(info->tab(2), getTableString(10)));
        EXPECT_EQ(info->selectedLevel(), 2);
        // Each pass leaves the scene without its popup, so the next chain is tapped on its own.
        info->removeFromParent();
    }
}

TEST_F(MergeItemInfoTest, TheInfoBarOpensTheBoxContentsForBoxChains)
{
    // Each entry is a cell and its item: (27, 2) lies at column 1, row 1, and (5, 3) at column 2,
    // row 1.
    storePlate({{{1, 1}, {27, 2}}, {{2, 1}, {5, 3}}});
    LayerMergeEntry* entry = openEntry();
    NodeMergeItemInfoBar* bar = entry->infoBar();
    bar->selectItem(entry->board()->itemAt(1, 1), 1, 1);
    bar->openInformation();
    auto* box = entry->childAs<LayerMergeItemBirthInfo>(LayerMergeItemBirthInfo::kNodeName);
    ASSERT_NE(box, nullptr);
    // The contents open at the level of the selected item, here (27, 2), and not at the first tab.
    EXPECT_EQ(box->selectedLevel(), 2);
    bar->selectItem(entry->board()->itemAt(2, 1), 2, 1);
    bar->openInformation();
    EXPECT_NE(entry->childByName(LayerMergeItemInfo::kNodeName), nullptr);
}

} // namespace
