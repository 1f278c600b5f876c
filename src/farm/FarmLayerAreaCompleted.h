#pragma once
// A farm area or chapter is complete: the dog cheers, and its button starts the replay of the
// finished area on the farm map.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerAreaCompleted : public eng::Node
{
public:
    static FarmLayerAreaCompleted* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerAreaCompleted"; }
    eng::ui::Button* button() const { return button_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
