#pragma once
// The popup the map's start chain shows when a level pass cycle is over: either button marks the
// cycle end as acknowledged and opens the pass screen, whose close then starts the next cycle.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerPassCycleEnd : public eng::Node
{
public:
    /// The node name the map adds it under (z 1).
    static constexpr const char* kNodeName = "LayerClaimFarmPass";
    static constexpr const char* kRootName = "FlowerPassCycleEndRoot";
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    static LayerFlowerPassCycleEnd* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerPassCycleEnd"; }

    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
