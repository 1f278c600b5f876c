#pragma once
// The wonder deals' purchase-complete popup (product 46): it shows the deal the poll paid (the row
// of the requested deal in slot 2); its button slides the sale on to the next deal, opening the
// sale when it is closed. The bought deal is stepped past also when the popup leaves without its
// button (a scene change), so it is never offered again.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWonderDealsComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerWonderDealsComplete";

    static LayerWonderDealsComplete* create();
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "LayerWonderDealsComplete"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The deal index this popup shows.
    int dealIndex() const { return deal_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    int deal_ = 0;
    bool advanced_ = false;
    bool closing_ = false;
};
