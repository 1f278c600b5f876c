#pragma once
// A plain map button that only plays the tap sound.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeSoundButton : public eng::Node
{
public:
    static NodeSoundButton* create();
    const char* typeName() const override { return "NodeSoundButton"; }
    void setNodes(eng::Node* parent, eng::Node* hud);
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
