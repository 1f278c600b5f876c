#pragma once
// The treasure express sale's rules page, opened from the sale's help button.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureExpressHelp : public eng::Node
{
public:
    static constexpr const char* kName = "LayerSaleTreasureExpressHelp";
    static constexpr int kLayoutEntry = 849;
    static constexpr const char* kRootName = "TreasureExpressHelpRoot";

    static LayerTreasureExpressHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpressHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
