#pragma once
// The treasure wheel sale's rules page, opened from the sale's help button; any button closes it.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSaleTreasureWheelHelp : public eng::Node
{
public:
    static constexpr const char* kName = "LayerSaleTreasureWheelHelp";

    static LayerSaleTreasureWheelHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerSaleTreasureWheelHelp"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
