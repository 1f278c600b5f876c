#pragma once
// The farm's orders board: three customer orders, each asking for up to three products of the
// barn and paying rewards. A delivery takes the products at the tap, flies each reward to the
// coin counter and grants it as it lands, then replaces the order with a new one and a new
// customer. A delivery cut short by the board leaving grants the rest and replaces the order as
// it leaves, so nothing paid for is lost; a second delivery of the same order is refused.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui
{
class Button;
class Image;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerOrders : public eng::Node
{
public:
    static constexpr int kSlots = 3;
    static constexpr int kRows = 3;
    /// The node name the board is opened and found under.
    static std::string nodeName();

    static FarmLayerOrders* create();
    bool init() override;
    ~FarmLayerOrders() override;
    const char* typeName() const override { return "FarmLayerOrders"; }
    /// Opens one on parent under nodeName() unless one is open.
    static void open(eng::Node* parent);

    void updateView();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// A new customer and a new order for the slot, then the view.
    void replaceOrder(int slot);
    /// The refresh paid in FarmLayerRefreshTips: the card's frames, then replaceOrder.
    void refreshOrder(int slot);
    /// The level-up popup a delivery caused has closed: the card's frames, then replaceOrder.
    void finishCompletedOrder();
    /// Any order the barn can deliver now.
    static bool anyOrderReady();
    /// The barn holds every product the order asks for (an order without any is deliverable).
    static bool isDeliverable(const std::vector<int>& record);
    /// The model's side of replaceOrder: a customer other than the slot's and a new order.
    static void replaceOrderData(int slot);
    /// Farm guide step 11 on the first card.
    void showGuide();

    /// The deliver button (tag 4 + slot) and the delivery it starts.
    void deliver(int slot);
    void close();

    bool isBusy() const { return busy_; }
    eng::ui::Button* greyButton(int slot) const { return cards_[size_t(slot)].grey; }
    eng::ui::Button* refreshButton(int slot) const { return cards_[size_t(slot)].refresh; }
    eng::ui::Image* customer(int slot) const { return cards_[size_t(slot)].customer; }
    eng::Node* requirementRow(int slot, int k) const { return cards_[size_t(slot)].rows[size_t(k)].node; }
    eng::Node* rewardPlace(int slot, int j) const { return cards_[size_t(slot)].places[size_t(j)]; }

private:
    struct Row
    {
        eng::Node* node = nullptr;
        eng::ui::Image* icon = nullptr;
        eng::ui::Text* amount = nullptr;
        eng::ui::Text* shortCount = nullptr;
        eng::ui::Text* enoughCount = nullptr;
        eng::Node* tick = nullptr;
    };
    struct Card
    {
        eng::Node* node = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::ui::Image* customer = nullptr;
        std::array<Row, kRows> rows{};
        std::array<eng::Node*, kRows> places{};
        eng::ui::Button* deliver = nullptr;
        eng::ui::Button* grey = nullptr;
        eng::Node* readyMark = nullptr;
        eng::Node* waitMark = nullptr;
        eng::ui::Button* refresh = nullptr;
        // Where one entry sits, and two side by side, as the layout has them.
        eng::Vec2 rowOne, rowTwo[2], placeOne, placeTwo[2];
    };
    void buildCard(int slot);
    void fillRewards(int slot, const std::vector<int>& record);
    /// Runs once per delivery: the delivered order's replacement.
    void replaceDelivered();

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Card, kSlots> cards_{};
    int deliveredSlot_ = -1;
    int rewardCount_ = 0;
    bool busy_ = false;
    /// A delivered order waits for its replacement.
    bool replacePending_ = false;
    /// Paid refreshes waiting for their replacement.
    std::array<bool, kSlots> refreshPending_{};
    bool closing_ = false;
};
