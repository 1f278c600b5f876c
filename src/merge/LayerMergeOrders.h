#pragma once
// The merge orders: the shared order list with its generation for the player's collection
// progress, its stored form ("merge_order_datas") and its 14,400 s refresh window
// ("merge_order_end"); and the orders board, a popup of up to seven order cards with a countdown,
// a paid refresh and the hand-in of an order's two items. The list's rules live in
// LayerMergeOrdersModel.cpp.

#include "src/merge/MergeOrderData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeOrder;

class LayerMergeOrders : public eng::Node
{
public:
    static constexpr int kWindowSeconds = 14400;
    static constexpr int kRefreshCost = 500;
    static constexpr int kCards = 7;
    static constexpr const char* kListKey = "merge_order_datas";
    static constexpr const char* kEndKey = "merge_order_end";
    static constexpr const char* kNodeName = "LayerMergeOrder";

    // --- the order list ------------------------------------------------------------------------

    /// The orders shown on the board, order i on card i; 0, 3, 4, 5 or 7 of them.
    static std::vector<MergeOrderData> datas;

    /// Applies the refresh window, reads the stored list (a damaged one is replaced) and
    /// recounts, or generates a list when there is none.
    static void loadOrders();
    /// Draws a new list for the collection progress, stores it and recounts.
    static void generateOrders();
    /// Fills a regular order of that level from one row of the reward table.
    static void setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<int>& rewardItems,
                                    const std::vector<int>& rewardCounts);
    /// Applies the refresh window; the seconds left in it. `regenerated` tells whether a window
    /// that was over drew a new list.
    static int getRefreshSecondsLeft(bool* regenerated = nullptr);
    /// 7, 5, 4, 3 or 0 orders by the collection's milestones.
    static int getOrderCount();
    /// Empties the list in memory and in the store, and the window.
    static void reset();
    /// The list in its stored form.
    static std::string format(const std::vector<MergeOrderData>& orders);
    /// Whether a loaded order asks for items the board can hold.
    static bool isValidOrder(const MergeOrderData& order);

    // --- the board -----------------------------------------------------------------------------

    static LayerMergeOrders* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeOrders"; }
    void updateView();
    void tick(float dt);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The hand-in of card i: both items taken and the reward paid, or nothing at all.
    void handIn(int card);
    void close(bool readySound);

    ItemMergeOrder* card(int i) const { return cards_[size_t(i)]; }
    eng::ui::Button* refreshButton() const { return refresh_; }
    eng::ui::Text* countdown() const { return countdown_; }
    eng::Node* scroll() const { return scroll_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* scroll_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Button* refresh_ = nullptr;
    std::array<ItemMergeOrder*, kCards> cards_{};
    std::array<eng::Node*, kCards> slots_{};
    bool closing_ = false;
};
