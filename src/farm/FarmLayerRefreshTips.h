#pragma once
// The orders board's offer to replace an order for 2000 coins. Its tag is the order slot. The
// coins are taken at the confirm; the board replaces the order a moment later, or, when the popup
// or the board leaves first, the order is replaced as it leaves.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerRefreshTips : public eng::Node
{
public:
    static constexpr const char* kNodeName = "FarmLayerRefreshTips";
    static constexpr int kPrice = 2000;

    static FarmLayerRefreshTips* create();
    bool init() override;
    ~FarmLayerRefreshTips() override;
    const char* typeName() const override { return "FarmLayerRefreshTips"; }

    /// The confirm button (tag 1): short of coins it posts "show_coins_store" and stays.
    void confirm();

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Hands the paid refresh to the board beside this popup, or replaces the order itself.
    void handOver();

    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
    /// The coins are paid and the order is not replaced yet.
    bool paid_ = false;
};
