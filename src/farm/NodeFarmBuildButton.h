#pragma once
// The farm build button of the main scene: the next item and the progress of the area in work;
// a tap opens the build popup.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Image;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeFarmBuildButton : public eng::Node
{
public:
    static NodeFarmBuildButton* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmBuildButton"; }

    void updateView();
    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* label() const { return label_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::ui::Image* picture_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    int builtShown_ = 0;
};
