// The merge screen by touch: every board cell takes its own touch above the item info bar, on a
// narrow and a wide screen, and the bar sells a bottom-row item; the merge screens' lists with every
// item they can hold: the orders board's seven cards all show, and a storage slot in a lower row and
// a collection chest far down are brought into sight by dragging their list; each is tapped through
// the stage as a player does.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/RewardedVideo.h"
#include "src/core/UiTheme.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeCollectionIcon.h"
#include "src/merge/ItemMergeOrder.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/merge/ItemMergeStorageButton.h"
#include "src/merge/ItemMergeStorageSlot.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeCollectionChest.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextBoxes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

// Adds two geometry helpers to the shared merge fixture. Both read world boxes, so the tests call
// them on nodes that already stand in the opened screen.
class MergeByTouchTest : public MergeTest
{
protected:
    /// Whether the node's centre shows in the view of the list holding it, before any drag.
    static bool inView(eng::Node* node)
    {
        // The climb starts at the parent and stops at the nearest ScrollPanel, which alone decides
        // the answer. A node with no list above it gives false, the same as one scrolled out of
        // sight.
        for (eng::Node* n = node->parent(); n != nullptr; n = n->parent())
            if (auto* list = dynamic_cast<eng::ui::ScrollPanel*>(n))
            {
                const eng::Rect box = node->worldBoundingBox();
                // Only the centre counts: a button cut by the list's edge passes as long as its
                // middle lies inside.
                return list->worldBoundingBox().contains({box.midX(), box.midY()});
            }
        return false;
    }

    /// The top of what the node and its shown descendants draw, in world points.
    static float drawnTop(const eng::Node* node)
    {
        // The start value lies far below any screen point, so a hidden or empty node never wins
        // the std::max in its caller.
        float top = -1e9f;
        // Returning here also skips the children: a visible child of a hidden parent isn't drawn
        // and must not raise the top.
        if (!node->isVisible())
            return top;
        const eng::Rect box = node->worldBoundingBox();
        // A plain holder node with no size adds nothing itself, but its children are still
        // measured below.
        if (box.size.width > 0 && box.size.height > 0)
            top = box.maxY();
        for (const auto& child : node->children())
            top = std::max(top, drawnTop(child.get()));
        return top;
    }
};

TEST_F(MergeByTouchTest, EveryCellTakesItsOwnTouchAboveTheInfoBarAndABottomItemIsSoldFromIt)
{
    // The tests' 1080-wide screen shrinks the board to 0.8; a 16:9 phone's keeps the layout's size.
    for (const int width : {1080, 1282})
    {
        SCOPED_TRACE(width);
        // The earlier width is kept here and put back at the end of the pass, because
        // UiTheme::screenSize is static and outlives the screen.
        const int kept = std::exchange(UiTheme::screenSize, width);
        eng::Stage::instance().setDesignSize({float(width), 720});
        // Plate entries read {{col, row}, {chain, level}}: this is a level 3 item of chain 2 in
        // column 0 of row 6.
        storePlate({{{0, 6}, {2, 3}}});
        Store::shared().setInt("gold_count", 100);
        LayerMergeEntry* entry = openEntry();
        stepFrames(60); // the board holder's ease
        // World positions are read from here on, so the layout is brought up to date once the ease
        // has ended.
        eng::Stage::instance().updateLayout();
        LayerMergeBoard* board = entry->board();
        NodeMergeItemInfoBar* bar = entry->infoBar();
        // The lowest cells' squares show above the bar, whichever panel it shows.
        float barTop = drawnTop(bar->panel(NodeMergeItemInfoBar::Panel::Default));
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
            {
                if (col >= 7 && row >= 5)
                    continue; // the board's corner has no cells
                const eng::Vec2 centre = board->toWorld(cellPoint(col, row));
                // The hit test returns a list of takers, and its last entry is the one that must
                // be the cell's own item. If the bar covered a low cell, another node would stand
                // there.
                const std::vector<eng::Node*> takers = eng::Stage::instance().touches().hitTest(centre);
                // back() on an empty vector is undefined, so an untouchable cell has to stop the
                // test first.
                ASSERT_FALSE(takers.empty()) << col << "," << row;
                EXPECT_EQ(takers.back(), board->itemAt(col, row)) << col << "," << row;
            }

        // Selecting the item switches the bar to its Item panel, whose height can differ from the
        // default one measured above.
        tapAt(board->toWorld(cellPoint(0, 6)));
        ASSERT_EQ(bar->shownPanel(), NodeMergeItemInfoBar::Panel::Item);
        eng::Stage::instance().updateLayout();
        // The higher of the two panel tops is kept, so the next check holds for both.
        barTop = std::max(barTop, drawnTop(bar->panel(NodeMergeItemInfoBar::Panel::Item)));
        // The 43 points are taken off in board space before the conversion, so they shrink with
        // the board: at a scale of 0.8 they are 34.4 points on the screen.
        EXPECT_GT(board->toWorld(cellPoint(0, 6) - eng::Vec2{0, 43}).y, barTop);
        touchTap(bar->button(1));
        // The cell empties and the bar falls back to its default panel at once, with no frame
        // stepped; only the coins are waited for.
        EXPECT_TRUE(board->itemAt(0, 6)->isEmpty());
        EXPECT_EQ(bar->shownPanel(), NodeMergeItemInfoBar::Panel::Default);
        stepFrames(120); // the coins' flight
        // The sale adds 80 to the 100 stored above, and the sum is read from the store, not from a
        // label.
        EXPECT_EQ(Store::shared().getInt("gold_count"), 180);

        // The old screen leaves before the sizes go back, so the next width builds its own from
        // the start.
        entry->removeFromParent();
        stepFrames(1);
        UiTheme::screenSize = kept;
        eng::Stage::instance().setDesignSize({1080, 720});
    }
}

TEST_F(MergeByTouchTest, EachPanelOfTheInfoBarShowsItsTextsApartOnTheScreenAndItsButtonsTakeTheirTaps)
{
    using Panel = NodeMergeItemInfoBar::Panel;
    // The top level comes from the game's own data, so the case follows the chain if its length
    // changes.
    const int top = NodeMergeItem::getMaxLevel(2);
    // Six items in row 0, one for each look of the bar that a plain board item can give; the
    // bubble is added later.
    storePlate({{{0, 0}, {2, 3}},
                {{1, 0}, {2, top}},
                {{2, 0}, {24, 4}},
                {{3, 0}, {22, 3}},
                {{4, 0}, {13, 6}},
                {{5, 0}, {17, 1}}});
    Store::shared().setInt("gold_count", 100);
    // The bubble case below expects the Video panel, so a video is made ready before the screen
    // opens.
    RewardedVideo::isReady = true;
    LayerMergeEntry* entry = openEntry();
    stepFrames(60);
    LayerMergeBoard* board = entry->board();
    NodeMergeItemInfoBar* bar = entry->infoBar();
    NodeMergeItem* generator = board->itemAt(5, 0);
    // Spends every charge, since the CoolDown panel is expected only for an empty generator. The
    // loop relies on produce() lowering the count.
    while (generator->charges() > 0)
        generator->produce();
    NodeMergeItem* bubble = board->addBubbleItem(5, 3);
    ASSERT_NE(bubble, nullptr);
    // Texts are gathered from the strip holding the panels, so one left showing by an earlier
    // panel would be caught as an overlap.
    const eng::Node* strip = eng::findByPath(entry, "MergeRoot/Root/panel_44/n6827");
    ASSERT_NE(strip, nullptr);
    const eng::Rect screen = eng::Stage::instance().visibleRect();

    struct Case
    {
        // Null stands for no selection.
        NodeMergeItem* item;
        Panel panel;
        std::vector<int> buttons; // the bar's buttons by tag
    };
    const std::vector<Case> cases = {
        {nullptr, Panel::Default, {}},
        {board->itemAt(0, 0), Panel::Item, {0, 1}},
        {board->itemAt(1, 0), Panel::Item, {0, 1}}, // the top level's three lines and the second line
        {board->itemAt(2, 0), Panel::WildStone, {0}},
        {board->itemAt(3, 0), Panel::Coins, {0}},
        {board->itemAt(4, 0), Panel::Item, {0, 1}}, // waiting to be fed: a put-in row
        {generator, Panel::CoolDown, {0, 4}},
        {bubble, Panel::Video, {0, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.panel));
        // With no item there is no cell to ask, so column and row are passed as 0.
        bar->selectItem(c.item, c.item ? c.item->col() : 0, c.item ? c.item->row() : 0);
        ASSERT_EQ(bar->shownPanel(), c.panel);
        eng::Stage::instance().updateLayout();
        const auto texts = eng::ui::drawnTexts(strip);
        // Without a least number of texts, the overlap and screen checks below would pass on a bar
        // that draws nothing.
        EXPECT_GE(texts.size(), 2u);
        // The pairs are indices into texts, which lets the failure message quote both labels.
        for (const auto& [a, b] : eng::ui::overlappingTexts(texts))
            ADD_FAILURE() << "\"" << texts[a].label->string() << "\" over \"" << texts[b].label->string() << "\"";
        for (const auto& t : texts)
            EXPECT_TRUE(screen.contains({t.box.minX(), t.box.minY()}) && screen.contains({t.box.maxX(), t.box.maxY()}))
                << t.label->string();
        for (const int tag : c.buttons)
        {
            const eng::Node* taker = nullptr;
            EXPECT_TRUE(eng::ui::touchReaches(bar->button(tag), taker)) << tag;
        }
    }
    // Past today's two videos the bubble's coin price shows in the same place.
    MergeConfig::set(EMergeConfig::VideoItemsToday, 2);
    // The bubble from the last case is still selected, so the changed video count alone has to
    // switch the panel, with no new selectItem call.
    ASSERT_EQ(bar->shownPanel(), Panel::BubbleBuy);
    eng::Stage::instance().updateLayout();
    EXPECT_TRUE(eng::ui::overlappingTexts(eng::ui::drawnTexts(strip)).empty());
    const eng::Node* taker = nullptr;
    EXPECT_TRUE(eng::ui::touchReaches(bar->button(2), taker));
}

TEST_F(MergeByTouchTest, TheSeventhOrderCardShowsBesideTheOthersAndHandsItsOrderIn)
{
    LayerMergeCollection::markSeen(1, 7, true);
    LayerMergeCollection::markSeen(7, 14, true);
    // The fillers ask for items that are not on the plate, so only the seventh order can be handed
    // in.
    const MergeOrderData filler{11, 1, 4, 1, 7, 1};
    // The list is written with the game's own format() before the screen opens. The last order
    // pays 3000 and wants chain 3 at level 7 and chain 2 at level 5: chains come first, then
    // levels.
    Store::shared().setString(
        LayerMergeOrders::kListKey,
        LayerMergeOrders::format({filler, filler, filler, filler, filler, filler, {11, 3000, 3, 2, 7, 5}}));
    // The end lies ahead of the game time, so the stored orders are still running when they are
    // loaded.
    Store::shared().setInt(LayerMergeOrders::kEndKey, getGameTime() + 1000);
    storePlate({{{4, 4}, {3, 7}}, {{5, 4}, {2, 5}}});
    Store::shared().setInt("gold_count", 100);
    LayerMergeEntry* entry = openEntry();
    touchTap(entry->ordersButton()->button());
    stepFrames(2);
    auto* board = entry->childAs<LayerMergeOrders>(LayerMergeOrders::kNodeName);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(LayerMergeOrders::datas.size(), 7u);
    // No drag comes before this loop, so all the cards have to fit in the opening view.
    for (int i = 0; i < LayerMergeOrders::kCards; ++i)
        EXPECT_TRUE(inView(board->card(i)->button())) << i;

    touchTap(board->card(6)->button());
    // 100 coins plus the reward of 3000; the running balance and the stored number must agree.
    EXPECT_EQ(CoinBalance::count(), 3100);
    EXPECT_EQ(Store::shared().getInt("gold_count"), 3100);
    EXPECT_TRUE(entry->board()->itemAt(4, 4)->isEmpty());
    EXPECT_TRUE(entry->board()->itemAt(5, 4)->isEmpty());
    // The plate is saved row by row with two numbers a cell, chain first. With 9 columns, cell (4,
    // 4) starts at 2 * (4 * 9 + 4) = 80.
    EXPECT_EQ(savedPlate()[size_t(2 * (4 * LayerMergeBoard::kCols + 4))], 0);
}

TEST_F(MergeByTouchTest, AStorageSlotInALowerRowIsDraggedIntoSightAndTakenOut)
{
    // 24 slots in four rows; slot 20 (row 3) holds a generator.
    Store::shared().setInt(LayerMergeStorage::kCountKey, 24);
    std::string slots;
    // Each slot is stored as chain*level*, with 0*0* for an empty one. Six slots a row put slot 20
    // in row 20 / 6 = 3, counted from 0.
    for (int i = 0; i < 24; ++i)
        slots += i == 20 ? "17*1*" : "0*0*";
    Store::shared().setString("merge_storage", slots);
    // The empty plate makes (0, 0) the first free cell, where the item is looked for after it is
    // taken out.
    storePlate({});
    LayerMergeEntry* entry = openEntry();
    touchTap(entry->storageButton()->button());
    stepFrames(2);
    auto* window = entry->childAs<LayerMergeStorage>(LayerMergeStorage::kNodeName);
    ASSERT_NE(window, nullptr);
    // The list's items are named by their slot number.
    auto* slot = dynamic_cast<ItemMergeStorageSlot*>(window->scroll()->item("20"));
    ASSERT_NE(slot, nullptr);
    // The list opens at its first row.
    EXPECT_TRUE(inView(dynamic_cast<ItemMergeStorageSlot*>(window->scroll()->item("0"))->slotButton()));
    EXPECT_FALSE(inView(slot->slotButton()));

    // The drag must succeed first, as the tap goes through the stage and would miss a slot that is
    // out of sight.
    ASSERT_TRUE(scrollIntoView(slot->slotButton()));
    touchTap(slot->slotButton());
    EXPECT_EQ(entry->board()->itemAt(0, 0)->item(), (MergeItemData{17, 1}));
    // Reading the storage again from the store shows that the emptied slot was saved, not just
    // cleared in memory.
    LayerMergeStorage::load();
    EXPECT_EQ(LayerMergeStorage::slotItem(20), MergeItemData{});
    EXPECT_EQ(savedPlate()[0], 17);
}

TEST_F(MergeByTouchTest, AChestFarDownTheCollectionIsDraggedIntoSightAndClaimed)
{
    storePlate({});
    LayerMergeCollection::markSeen(8, 5, true);
    LayerMergeEntry* entry = openEntry();
    touchTap(entry->collectionIcon()->button());
    stepFrames(2);
    auto* popup = entry->childAs<LayerMergeCollection>(LayerMergeCollection::kNodeName);
    ASSERT_NE(popup, nullptr);
    // Cells count levels from 0, so level 5 is cell 4.
    eng::Node* cell = popup->cell(8, 4);
    ASSERT_NE(cell, nullptr);
    // The cast gives null both for a missing child and for one of another type, so the next check
    // covers the two.
    auto* chest = dynamic_cast<NodeMergeCollectionChest*>(cell->childByName("NodeMergeCollectionChest"));
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(inView(chest->button()));

    ASSERT_TRUE(scrollIntoView(chest->button()));
    // Counted just before the tap, so the check is on the two chests gained and not on a fixed
    // total.
    const int chests = ItemMergeChest::count(0);
    touchTap(chest->button());
    EXPECT_TRUE(LayerMergeCollection::isClaimed(8, 5));
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    // Dropping the loaded state forces the next question to be answered from the store.
    LayerMergeCollection::unload();
    EXPECT_TRUE(LayerMergeCollection::isClaimed(8, 5)) << "the claim is stored with its chests";
}

} // namespace
