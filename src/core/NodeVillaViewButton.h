#pragma once
// The map's villa view button: a tap posts "show_villa_view" (the map switches to the villa).

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeVillaViewButton : public eng::Node
{
public:
    static constexpr const char* kShowVillaView = "show_villa_view";

    static NodeVillaViewButton* create();
    const char* typeName() const override { return "NodeVillaViewButton"; }
    void setNodes(eng::Node* parent, eng::Node* hud);
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
