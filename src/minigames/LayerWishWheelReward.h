#pragma once
// The wish wheel's purchase-complete popup (product 31): the prize the purchase poll paid at the
// best percentage reached, shown; its button leads to the keep-spinning popup.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWishWheelReward : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerWishWheelComplete";
    static constexpr const char* kRootName = "WishWheelRewardRoot";
    /// The best percentage the last bought prize was paid at; the poll sets it with the grant.
    static inline int paidBest = 30;

    static LayerWishWheelReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerWishWheelReward"; }

    eng::ui::Text* countLabel(int k) const { return counts_[size_t(k)]; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Text*, 5> counts_{};
    bool closing_ = false;
};

/// The popup after a bought prize: keep spinning to raise the best percentage again.
class LayerWishWheelKeepSpining : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerWishWheelKeepSpining";
    static constexpr const char* kRootName = "WishWheelKeepSpiningRoot";

    static LayerWishWheelKeepSpining* create();
    bool init() override;
    const char* typeName() const override { return "LayerWishWheelKeepSpining"; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
