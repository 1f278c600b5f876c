#pragma once
// The order popup of the second season: up to twelve orders made from twelve templates, each
// asking for one to three items of distinct chains and paying merge goods (plate items, waiting
// chests, rubies). Its list is stored under "merge_order_datas_pop" and redrawn when its
// 43,200 s window (slot 51) ends or for 6,000 coins. A hand-in takes the items only when all of
// them are held now, and pays and replaces the order in the same write.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"
#include "src/merge/MergeItemData.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeOrderPopRow;

struct MergeOrderPopData
{
    GameItem rewardItem = GameItem::None;
    int rewardCount = 0;
    std::vector<MergeItemCountData> items;

    /// Every item is counted as held (an order without items is complete).
    bool isComplete() const;
    friend bool operator==(const MergeOrderPopData&, const MergeOrderPopData&) = default;
};

class LayerMergeOrderPop : public eng::Node
{
public:
    static constexpr const char* kStoreKey = "merge_order_datas_pop";
    static constexpr int kWindowSeconds = 43200;
    static constexpr int kRefreshCoins = 6000;
    static constexpr int kMaxOrders = 12;
    static constexpr int kMaxItems = 3;
    static constexpr int kNameEntry = 6335;

    static std::vector<MergeOrderPopData> datas;

    /// Seconds left of the refresh window; an ended window redraws the list first.
    static int applyWindow();
    static void loadOrders();
    static void generateOrders();
    static void saveOrders();
    static MergeOrderPopData makeRandomOrder();
    static void sortOrders();
    static void removeOrder(const MergeOrderPopData& order);
    /// Counts every order's items in the census; whether some order is complete.
    static bool refreshOwnedCounts();
    /// The number of orders the collection's progress allows: 4, 8, 9 or 12.
    static int orderCount();
    /// Hands order i in: when every item is held now (board outside a bubble, or storage), takes
    /// them (board first), pays the reward and puts a new order at the front, in one write.
    /// Otherwise takes and pays nothing. Whether it was handed in. Paid coins are added to
    /// `held`, for the flight that shows them.
    static bool handIn(int i, HeldCoins* held = nullptr);

    static LayerMergeOrderPop* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeOrderPop"; }

    void updateView();
    void tick(float dt);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onPlateChanged();
    void closeIfOpen();
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    NodeMergeOrderPopRow* row(int i) const { return rows_[size_t(i)]; }
    eng::ui::Button* refreshButton() const { return refresh_; }
    eng::ui::Text* countdown() const { return countdown_; }

    bool refreshAllowed = true;

private:
    /// Shows the reward of a hand-in, paid already, flying from the row to its counter (rubies
    /// and other goods; coins as coins) or as the board's popup of waiting chests or items.
    void showHandIn(const MergeOrderPopData& order, eng::Vec2 from);

    eng::Ptr<eng::ui::Timeline> timeline_;
    /// Coins of hand-ins held back from the counters until their flight lands.
    HeldCoins held_;
    std::array<NodeMergeOrderPopRow*, kMaxOrders> rows_{};
    eng::Node* scroll_ = nullptr;
    eng::ui::Button* refresh_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
