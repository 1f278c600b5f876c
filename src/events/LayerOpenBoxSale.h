#pragma once
// The open-box sale offer: the four entries of the pack in two groups, a buy button that asks the
// Java side for product 82 (message 132) and stays open, and a close button.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxSale : public eng::Node
{
public:
    static constexpr const char* kName = "LayerOpenBoxSale";
    static constexpr int kLayoutEntry = 514;

    static LayerOpenBoxSale* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxSale"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
