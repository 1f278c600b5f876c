#pragma once
// The flower sale's option popup: the options of one slot next to the tapped slot; a choice is
// saved at once and shown on the sale layer, a tap beside the panel closes it without a choice.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerSaleSelect : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerFlowerSaleSelect";
    static constexpr const char* kRootName = "FlowerSaleSelectRoot";
    /// Options have tags 0..3; the backdrop beside the panel has this one.
    static constexpr int kTagBackdrop = 5;
    static constexpr int kOptions = 4;

    /// The row and slot the popup chooses for, and the slot's world position; set before create.
    static int index;
    static int subIndex;
    static eng::Vec2 pos;

    static LayerFlowerSaleSelect* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSaleSelect"; }
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    /// The shown panel: A for rows 0 and 1, B for row 2.
    eng::Node* panel() const { return panel_; }
    eng::Node* backdrop() const { return backdrop_; }
    /// Option i of the shown panel; null when the layout lacks it.
    eng::Node* option(int i) const { return i >= 0 && i < kOptions ? options_[size_t(i)] : nullptr; }

private:
    void closeWithoutChoice();
    void choose(int option);

    int row_ = 0;
    int slot_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* backdrop_ = nullptr;
    eng::Node* panel_ = nullptr;
    std::array<eng::Node*, kOptions> options_{};
    std::array<eng::Node*, kOptions> marks_{};
    bool done_ = false;
};
