#pragma once
// The level pass's VIP offer, opened from the pass screen: the VIP rewards of the tiers reached
// so far (the ones a purchase opens at once) and the buy button of the variant in force.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ScrollPanel;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerPassBuy : public eng::Node
{
public:
    static constexpr const char* kRootName = "FlowerPassBuyRoot";

    static LayerFlowerPassBuy* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerPassBuy"; }

    void updateView() {}
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Reached tiers as the list shows them (0..20).
    static int shownTiers();
    eng::ui::ScrollPanel* list() const { return list_; }
    eng::Node* item(int i) const { return i >= 0 && i < 20 ? items_[size_t(i)] : nullptr; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::ScrollPanel* list_ = nullptr;
    std::array<eng::Node*, 20> items_{};
    bool closing_ = false;
};
