#pragma once
// The flower sale (event type 11): three bundles of coins and chosen items, each bought at most
// twice per one-day run. The static part is the model: the choices, the buy counts and the shown
// start popups in a star-joined list under "flower_sale_config" (entries 0..8 the choice of row r,
// slot s at 3r + s, -1 for none; 9..11 the buys of rows 0..2; 12 the start popups shown), and the
// bundles' constant tables. An instance is the sale's full-screen layer with the three rows.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

class CountdownText;

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerSale : public eng::Node
{
public:
    static constexpr int kConfigCount = 13;
    static constexpr int kRows = 3;
    static constexpr int kSlots = 3;
    static constexpr int kOptions = 4;
    static constexpr int kMaxBuys = 2;
    /// Length of a run in seconds.
    static constexpr int kWindow = 86400;
    /// Purchase index ("item_bought" counter) of row 0; rows 1 and 2 follow.
    static constexpr int kFirstPurchaseIndex = 34;
    /// Message code a buy button of row 0 sends; rows 1 and 2 follow.
    static constexpr int kFirstProductCode = 84;
    /// String-table entry naming the layer in the main scene.
    static constexpr int kNameEntry = 561;
    static constexpr const char* kRootName = "FlowerSaleRoot";
    static constexpr int kTagClose = 0;
    /// Buy buttons are kTagBuy + row; slot buttons kTagSlot + 3 * row + slot.
    static constexpr int kTagBuy = 1;
    static constexpr int kTagSlot = 5;

    /// The coins of each bundle.
    static constexpr std::array<int, kRows> rewardCoins = {30000, 42000, 66000};
    using OptionTable = std::array<std::array<std::array<int, kOptions>, kSlots>, kRows>;
    /// Item (GameItem value) and count of each option, by row, slot and option. Rows 0 and 1 have
    /// two slots with three real options each; their fourth option and their slot 2 are 0 x 0.
    static constexpr OptionTable selectItems = {{
        {{{1, 0, 12, 0}, {3, 4, 6, 0}, {0, 0, 0, 0}}},
        {{{1, 0, 5, 0}, {4, 6, 12, 0}, {0, 0, 0, 0}}},
        {{{0, 1, 12, 6}, {2, 3, 4, 5}, {11, 5, 6, 12}}},
    }};
    static constexpr OptionTable selectItemsCounts = {{
        {{{8, 5, 5, 0}, {10, 8, 8, 0}, {0, 0, 0, 0}}},
        {{{12, 8, 25, 0}, {11, 7, 2, 0}, {0, 0, 0, 0}}},
        {{{9, 13, 8, 28}, {50, 20, 15, 15}, {24000, 12, 8, 3}}},
    }};

    // --- model ----------------------------------------------------------------------------------

    /// The end time last read from the scheduler for type 11; refreshed by getSecondsLeft.
    static int endTime;
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
    /// The stored entry as it is (0 outside the list).
    static int getConfig(int index);

    /// Seconds left while the sale runs within kWindow of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls: nothing chosen, bought or shown.
    static void reset();

    /// Slots of a row: 2 for rows 0 and 1, 3 for row 2; 0 for another row.
    static int slotCount(int row);
    /// The choice of a slot clamped to -1..3 (-1: none); -1 for a slot outside the table.
    static int getSelection(int row, int slot);
    static void setSelection(int row, int slot, int option);
    /// A slot holds a choice that pays something: the empty 0 x 0 option counts as unchosen.
    static bool isChosen(int row, int slot);
    /// Every slot of the row is chosen.
    static bool isComplete(int row);
    /// The first slot of the row without a choice; -1 when the row is complete.
    static int firstUnchosenSlot(int row);
    /// Purchases of the row in this run, clamped to 0..2.
    static int getBuyCount(int row);
    static void addBuyCount(int row);
    /// Part k of a bundle: k = 0 its coins, k >= 1 the chosen item of slot k - 1; (None, 0) for a
    /// slot without a choice (or with the empty option) and outside the table.
    static Item getSaleItem(int row, int k);

    /// True when the shown start popups plus the whole hours left make 23: at most one start popup
    /// per hour of the run, and none once a visit missed an hour.
    static bool shouldShowPopup();
    static void markPopupShown();

    // --- layer ----------------------------------------------------------------------------------

    static LayerFlowerSale* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSale"; }

    /// Buy buttons, count labels and slot icons from the model.
    void updateView();
    /// Opens the option popup for a slot over the layer (in its parent).
    void openSelect(eng::Node* node, int row, int slot);
    /// Half a second on, the option popup for row 0 slot 0 when nothing at all is chosen.
    void autoOpenSelect();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* buyButton(int row) const { return validRow(row) ? rows_[size_t(row)].buy : nullptr; }
    eng::ui::Text* countLabel(int row) const { return validRow(row) ? rows_[size_t(row)].count : nullptr; }
    /// The slot's node; null for a slot the row lacks.
    eng::Node* slotNode(int row, int slot) const;
    eng::ui::Button* slotButton(int row, int slot) const;
    CountdownText* countdown() const { return countdown_; }

private:
    static bool validRow(int row) { return row >= 0 && row < kRows; }
    void close();

    struct Row
    {
        eng::ui::Button* buy = nullptr;
        eng::ui::Text* count = nullptr;
        std::array<eng::Node*, kSlots> slots{};
        std::array<eng::ui::Button*, kSlots> slotButtons{};
    };

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    CountdownText* countdown_ = nullptr;
    std::array<Row, kRows> rows_{};
    bool closing_ = false;
};
