#pragma once
// The map icon of the LayerJigsawEvent event: its time left, hidden once the event has nothing to show.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeJigsawIcon : public eng::Node
{
public:
    static NodeJigsawIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeJigsawIcon"; }

    /// Shows the time left; hides the icon while the event is not running.
    void updateView();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The label the map scene scales.
    eng::ui::Text* label() const { return label_; }

private:
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
};
