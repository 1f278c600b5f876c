#pragma once
// The merge board's play field: 9 columns by 7 rows of item cells (the four bottom-right cells
// never hold an item), its stored form ("merge_plate", "merge_plate_birth" and the bubble
// timers), the first fill of a new board, placing and removing items, the census of held items,
// the mergeable pairs with their idle hints, the selection, and the play rules that turn drags,
// drops and taps into moves.

#include "src/merge/MergeItemData.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRoot.h"

#include <array>
#include <functional>
#include <vector>

namespace eng::ui
{
class Timeline;
} // namespace eng::ui

class ItemMergeStorageButton;

struct MergeCell
{
    int col = -1;
    int row = -1;

    bool isNone() const { return col < 0 || row < 0; }
    friend bool operator==(const MergeCell&, const MergeCell&) = default;
};

class LayerMergeBoard : public eng::Node
{
public:
    static constexpr int kCols = 9;
    static constexpr int kRows = 7;
    static constexpr int kCells = kCols * kRows;
    static constexpr int kUsableCells = 59;
    static constexpr const char* kPlateKey = "merge_plate";
    static constexpr const char* kBirthKey = "merge_plate_birth";
    /// The shortest "merge_plate" that is a saved board.
    static constexpr size_t kMinPlateLength = 126;

    /// The open board, or null.
    static LayerMergeBoard* instance;
    /// One {type, level, 1} per item on the board outside a bubble, then the storage's slots.
    static std::vector<MergeItemCountData> itemDatas;

    static LayerMergeBoard* create();
    bool init() override;
    ~LayerMergeBoard() override;
    const char* typeName() const override { return "LayerMergeBoard"; }

    // --- geometry ------------------------------------------------------------------------------

    static eng::Vec2 getCellPosition(int col, int row);
    static bool isValidCell(int col, int row);
    static bool isValidCell(eng::Vec2 cell) { return isValidCell(int(cell.x), int(cell.y)); }
    /// The cell under a point in board space; none off the board.
    static MergeCell cellAt(eng::Vec2 boardPoint);
    /// The control point of an item's curved flight from a to b (both ends of the cubic).
    static eng::Vec2 flyControlPoint(eng::Vec2 a, eng::Vec2 b);

    // --- stored form ---------------------------------------------------------------------------

    /// Writes the census and both keys, posts "merge_plate_data_change" and rebuilds the pairs.
    void save();
    /// False when no board is saved (the first fill then runs).
    bool load();
    /// A new run: "merge_plate", "merge_plate2" and "merge_bubbles" become empty.
    static void reset();
    /// Offers every saved item outside a live bubble to the build mode's ready list.
    static void reportSavedItemsToBuild();

    // --- cells ---------------------------------------------------------------------------------

    NodeMergeItem* itemAt(int col, int row) const;
    NodeMergeItem* itemAt(MergeCell cell) const { return itemAt(cell.col, cell.row); }
    int countFreeCells() const;
    bool hasFreeCells(int n) const { return countFreeCells() >= n; }
    /// Puts an item on a random free cell (never `excluded`) and saves; null when full.
    NodeMergeItem* placeRandomly(int type, int level, MergeCell excluded = {});
    /// placeRandomly, then the item flies in from the board's corner after delay seconds.
    NodeMergeItem* placeRandomlyAnimated(int type, int level, float delay);
    /// The first free cell in row-major order takes the item with its generator state; saves.
    bool placeInFirstFreeCell(int type, int level, int charges, int coolDownEnd, int putInDone, int putIn0, int putIn1);
    /// Random items of levels 1..maxLevel on count free cells (nothing unless count are free).
    void addRandomItems(int count, int maxLevel);
    /// An item in a 60 s bubble on a random free cell; null when full.
    NodeMergeItem* addBubbleItem(int type, int level);
    /// How many cells outside a bubble hold the item now.
    int countItem(int type, int level) const;
    /// Empties the first cell outside a bubble holding the item; saves.
    bool removeItem(int type, int level);
    void removeItemAt(int col, int row);

    // --- selection and hints -------------------------------------------------------------------

    MergeCell selection() const { return selection_; }
    void setSelection(MergeCell cell) { selection_ = cell; }
    /// Shows the frame on the selected item (and tells the info bar), or clears a selection of
    /// an empty cell.
    void updateView();
    void hideSelectionFrame();
    void refreshMergePairs();
    const std::vector<NodeMergeItem*>& mergePairs() const { return mergePairs_; }
    void onTick(float dt);
    /// The tutorial's merge step on the two first items.
    bool showMergeGuide();
    /// The tutorial's item-purchase step on a bubble item the info bar offers for sale.
    bool showBuyItemGuide(NodeMergeItem* bubble);
    /// Stores this visit's time (slot 56); true when the welcome-back guide opened after two
    /// days away.
    bool checkShowWelcomeBack();
    /// Opens the add-items popup when items wait and a cell is free.
    void showAddItems();
    /// Opens the chest offer when chests wait (slots 52..54).
    void showChestOffer();
    /// Opens the information popup of the item's chain over the merge screen (the generator
    /// popup for chains 26..28), set to the item; nothing for chain 0 or without a screen.
    void showItemInfo(MergeItemData item);
    /// The same popups on host, at draw order 1 under their names.
    static void openItemInfo(eng::Node* host, MergeItemData item);

    // --- play rules ----------------------------------------------------------------------------

    void onDragMove(MergeCell from, eng::Vec2 worldTouch);
    void onDrop(MergeCell from, eng::Vec2 worldTouch);
    /// Exchanges two cells' contents, generator state and bubble included.
    void swapItems(NodeMergeItem* a, NodeMergeItem* b);
    bool isDragging() const { return dragging_; }

    /// The entry layer's storage button that takes items dropped off the board.
    void setStorageButton(ItemMergeStorageButton* button) { storageButton_ = button; }
    /// Told the selected item and its cell on every change of selection (none, 0, 0 for none).
    void setSelectionCallback(std::function<void(NodeMergeItem*, int, int)> fn) { onSelect_ = std::move(fn); }
    /// Where coins items fly to (world space); by default the coin counter's spot.
    void setCoinTarget(std::function<eng::Vec2()> target) { coinTarget_ = std::move(target); }
    eng::Vec2 coinTarget() const;

private:
    /// The merge screen holding the board, or null.
    eng::Node* entryLayer() const;
    void firstFill();
    void flyIn(NodeMergeItem* item, eng::Vec2 from, float delay, float peakScale, float settle);
    void collectCoins(NodeMergeItem* item);
    void produceFrom(NodeMergeItem* generator);
    void mergeInto(NodeMergeItem* source, NodeMergeItem* dest);
    /// The cell leaves after `seconds` (coins paid, item stored); saved as gone at once.
    void leaveCell(NodeMergeItem* item, float seconds);
    static bool wildCopies(const NodeMergeItem* stone, const NodeMergeItem* dest);

    std::array<NodeMergeItem*, kCells> cells_{};
    MergeCell selection_;
    eng::ui::LayoutRoot* selectionFrame_ = nullptr;
    eng::Ptr<eng::ui::Timeline> frameTimeline_;
    std::vector<NodeMergeItem*> mergePairs_;
    float idleCounter_ = 0;
    int hintsLeft_ = 0;
    bool dragging_ = false;
    ItemMergeStorageButton* storageButton_ = nullptr;
    std::function<eng::Vec2()> coinTarget_;
    std::function<void(NodeMergeItem*, int, int)> onSelect_;
};
