#pragma once
// The merge tests' fixture: the game fixture with the merge stores as a fresh process has them,
// the card level at 23 and a running merge event, plus a board on the stage and touch helpers.

#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "tests/common/GameTest.h"

#include "engine/base/Math.h"

#include <string>

namespace testing_support
{

class MergeTest : public GameTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Stores the card level.
    static void setLevel(int level);
    /// A board added to the running scene at the origin, so board and world points agree.
    LayerMergeBoard* openBoard();
    /// Stores a board of the given cells plus `filler` low items of chain 2 in the first free
    /// cells (row-major), every other cell empty.
    static void storePlate(std::initializer_list<std::pair<MergeCell, MergeItemData>> items, int filler = 0);
    /// The merge screen added to the running scene under "SceneMerge".
    LayerMergeEntry* openEntry();
    /// A board with the given cells filled, every other cell empty and no bubbles.
    LayerMergeBoard* openBoardWith(std::initializer_list<std::pair<MergeCell, MergeItemData>> items);
    static eng::Vec2 cellPoint(int col, int row) { return LayerMergeBoard::getCellPosition(col, row); }
    /// A press at from, a move to to and a release there, a frame apart.
    void drag(eng::Vec2 from, eng::Vec2 to);
    /// Drags the scroll list holding the node until the node's centre shows in the list's view,
    /// as a player brings an item into sight; false when it never shows.
    bool scrollIntoView(eng::Node* node);
    /// The popup of that name under host (a store, an info popup) closed as a player closes it,
    /// by a tap on its usual close button; the test fails when it is missing or stays.
    void closePopup(eng::Node* host, const std::string& name);
    /// The saved "merge_plate" as its 126 numbers.
    static std::vector<int> savedPlate();
    static std::string stored(const char* key);

private:
    bool layoutWasEnabled_ = false;
};

} // namespace testing_support
