#pragma once
// The farm map button of the main scene: opens the chapter select.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFarmMapButton : public eng::Node
{
public:
    static NodeFarmMapButton* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmMapButton"; }

    eng::ui::Button* button() const { return button_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
