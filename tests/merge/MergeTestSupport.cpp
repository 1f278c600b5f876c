/*
 * Gives the merge tests a known start and the means to act as a player. Setting up clears the
 * merge classes' static state, turns auto layout on and stores a level at which the event runs;
 * tearing down clears the same state and restores the layout switch. Boards are prepared as text
 * under the plate key, so a plate has to be stored before the board or merge screen that should
 * show it is opened. Touches are injected into the stage's dispatcher with frames stepped between
 * them.
 */
#include "tests/merge/MergeTestSupport.h"

#include "src/core/GameUtils.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeChest.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeTicket.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/ScrollPanel.h"

namespace testing_support
{

namespace
{
// These values are static and outlive a test's scene, so one test's leftovers would reach the
// next. A new static in the merge classes that a test can change belongs here too.
void forgetMergeState()
{
    NodeMergeItem::unloadBubbles();
    LayerMergeCollection::unload();
    LayerMergeStorage::types.clear();
    LayerMergeStorage::levels.clear();
    LayerMergeBoard::itemDatas.clear();
    ItemMergeBuildIcon::clearReadyItems();
    NodeMergeTicket::count = 0;
    NodeMergeTicket::credited = false;
    LayerMergeOrders::datas.clear();
    ItemMergeChest::resetShown();
    ItemMergeChest::bUpdate = false;
    ItemMergeTips::contentString.clear();
    LayerMergeBuild::selectIndex = 0;
    RewardedVideo::isReady = false;
    MergeConfig::seasonForTests = 0;
    LayerMergeBuildV2::finished.clear();
    ItemMergeBuildIcon::finishItemNames.clear();
    ItemMergeBuildIcon::updateIndex = -1;
    LayerMergeBuildReward::bShow = false;
}
} // namespace

// The base fixture comes first, as the steps after it write to the store. The closing assertion
// checks that the event starts with its full running time; if it fails, the test body is not run.
void MergeTest::SetUp()
{
    GameTest::SetUp();
    // The merge screens are auto layouts: their tests tap them as the player sees them.
    layoutWasEnabled_ = eng::ui::AutoLayout::isEnabled();
    eng::ui::AutoLayout::setEnabled(true);
    forgetMergeState();
    setLevel(30);
    ASSERT_EQ(LayerMergeEntry::getSecondsLeft(), LayerMergeEntry::kRunSeconds);
}

// Undoes the setup in reverse, with the base fixture last. The layout switch returns to the value
// found, not to a fixed one.
void MergeTest::TearDown()
{
    forgetMergeState();
    eng::ui::AutoLayout::setEnabled(layoutWasEnabled_);
    GameTest::TearDown();
}

void MergeTest::setLevel(int level)
{
    eng::KeyValueStore::shared().setInt("card_level", level);
}

LayerMergeBoard* MergeTest::openBoard()
{
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns a pointer.
    LayerMergeBoard* board = LayerMergeBoard::create();
    EXPECT_NE(board, nullptr);
    scene()->addChild(board);
    stepFrames(1);
    return board;
}

void MergeTest::storePlate(std::initializer_list<std::pair<MergeCell, MergeItemData>> items, int filler)
{
    // Two numbers for each cell, type then level, row by row: column 3 of row 0 sits at indices 6
    // and 7. Zeros mean an empty cell.
    std::vector<int> plate(2 * LayerMergeBoard::kCells, 0);
    for (const auto& [cell, item] : items)
    {
        plate[size_t(2 * (cell.row * LayerMergeBoard::kCols + cell.col))] = item.type;
        plate[size_t(2 * (cell.row * LayerMergeBoard::kCols + cell.col) + 1)] = item.level;
    }
    int fill = filler;
    for (int i = 0; i < LayerMergeBoard::kCells && fill > 0; ++i)
    {
        // Cells outside the usable board and cells given by the caller are passed over and do not
        // use up filler. A filler larger than the free space just fills the board.
        if (!LayerMergeBoard::isValidCell(i % LayerMergeBoard::kCols, i / LayerMergeBoard::kCols) ||
            plate[size_t(2 * i)] != 0)
            continue;
        // Levels 1..3 of chain 2: the filler is never a ready item nor an order's high item.
        plate[size_t(2 * i)] = 2;
        // The level follows the count still to place: a filler of 4 gives levels 2, 1, 3, 2, so
        // fillers placed one after the other differ.
        plate[size_t(2 * i + 1)] = 1 + fill % 3;
        --fill;
    }
    std::string text;
    for (int v : plate)
        text += std::to_string(v) + "*";
    eng::KeyValueStore::shared().setString(LayerMergeBoard::kPlateKey, text);
}

LayerMergeEntry* MergeTest::openEntry()
{
    LayerMergeEntry* entry = LayerMergeEntry::create();
    EXPECT_NE(entry, nullptr);
    scene()->addChild(entry, 0, LayerMergeEntry::kName);
    stepFrames(1);
    return entry;
}

// The button is searched at any depth below the popup, then half a second is given for the
// closing. A failed assertion leaves only this helper, and the calling test goes on.
void MergeTest::closePopup(eng::Node* host, const std::string& name)
{
    eng::Node* popup = host->childByName(name);
    ASSERT_NE(popup, nullptr) << "no popup " << name;
    touchTap(popup->seekByName(getTableString(50)));
    stepSeconds(0.5);
    EXPECT_EQ(host->childByName(name), nullptr) << name << " stays up after its close";
}

// Unlike storePlate it has no filler and opens the board too. A cell listed twice keeps its last
// item.
LayerMergeBoard* MergeTest::openBoardWith(std::initializer_list<std::pair<MergeCell, MergeItemData>> items)
{
    std::vector<int> plate(2 * LayerMergeBoard::kCells, 0);
    for (const auto& [cell, item] : items)
    {
        plate[size_t(2 * (cell.row * LayerMergeBoard::kCols + cell.col))] = item.type;
        plate[size_t(2 * (cell.row * LayerMergeBoard::kCols + cell.col) + 1)] = item.level;
    }
    std::string text;
    for (int v : plate)
        text += std::to_string(v) + "*";
    eng::KeyValueStore::shared().setString(LayerMergeBoard::kPlateKey, text);
    return openBoard();
}

// The move passes through the midpoint, and each phase gets its own frame, so the screen handles a
// moving finger and not one jump.
void MergeTest::drag(eng::Vec2 from, eng::Vec2 to)
{
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    touches.inject(eng::TouchDispatch::Phase::Began, 0, from);
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Moved, 0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Moved, 0, to);
    stepFrames(1);
    touches.inject(eng::TouchDispatch::Phase::Ended, 0, to);
    stepFrames(1);
}

bool MergeTest::scrollIntoView(eng::Node* node)
{
    eng::ui::ScrollPanel* list = nullptr;
    // Climbs from the parent to the nearest scroll list. A null node, or one outside any list,
    // ends in false.
    for (eng::Node* n = node ? node->parent() : nullptr; n != nullptr && list == nullptr; n = n->parent())
        list = dynamic_cast<eng::ui::ScrollPanel*>(n);
    if (list == nullptr)
        return false;
    const auto shows = [&]
    {
        // The layout is refreshed before measuring, as the last stroke may have moved the node.
        eng::Stage::instance().updateLayout();
        const eng::Rect box = node->worldBoundingBox();
        return list->worldBoundingBox().contains({box.midX(), box.midY()});
    };
    // Strokes of a third of the view, towards the node, from the view's middle.
    for (int i = 0; i < 60 && !shows(); ++i)
    {
        const eng::Rect view = list->worldBoundingBox();
        const eng::Rect box = node->worldBoundingBox();
        const eng::Vec2 mid{view.midX(), view.midY()};
        eng::Vec2 to = mid;
        // The finger goes against the side the node is on: with a view from 0 to 300 and the
        // node's centre at 400, it drags from 150 to 50 and pulls the content left. An axis on
        // which the centre is already in view is left alone.
        if (box.midX() > view.maxX())
            to.x -= view.size.width / 3;
        else if (box.midX() < view.minX())
            to.x += view.size.width / 3;
        if (box.midY() < view.minY())
            to.y += view.size.height / 3;
        else if (box.midY() > view.maxY())
            to.y -= view.size.height / 3;
        drag(mid, to);
    }
    // Asked again because the loop also ends after 60 strokes without success.
    return shows();
}

// Flat like the stored text: cell i has its type at 2 * i and its level right after it.
std::vector<int> MergeTest::savedPlate()
{
    std::vector<int> numbers;
    for (const std::string& piece : splitString(stored(LayerMergeBoard::kPlateKey), "*", true))
        numbers.push_back(parseIntLikeAtoi(piece));
    return numbers;
}

std::string MergeTest::stored(const char* key)
{
    return eng::KeyValueStore::shared().getString(key);
}

} // namespace testing_support
