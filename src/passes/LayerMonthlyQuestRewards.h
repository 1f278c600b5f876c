#pragma once
// The monthly quest's VIP overview: what VIP grants at once (the tiers reached) and later (the
// rest), totalled by item, with the buy button and a tooltip on the month-bound perks.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonthlyQuestRewards : public eng::Node
{
public:
    static constexpr const char* kRootName = "MonthlyQuestRewardsRoot";
    static constexpr int kSlots = 12;
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);
    /// VIP totals by item of the tiers reached (`reached` true) or not reached yet, with a bundle
    /// (item 30) counted as its four perks 26..29.
    static std::map<int, int> vipTotals(bool reached);

    static LayerMonthlyQuestRewards* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonthlyQuestRewards"; }

    void updateView() {}
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    static eng::Node* makeItemNode(GameItem item, int count);

    /// The two panels: 0 the reached tiers, 1 the others.
    eng::Node* panel(int i) const { return i == 0 ? panels_[0] : i == 1 ? panels_[1] : nullptr; }
    eng::Node* tooltip() const { return tooltip_; }

private:
    void fillPanel(eng::Node* panel, const std::map<int, int>& totals);
    void showTooltip(eng::ui::Widget* button, int item);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panels_[2] = {nullptr, nullptr};
    eng::Node* tooltip_ = nullptr;
    bool closing_ = false;
};
