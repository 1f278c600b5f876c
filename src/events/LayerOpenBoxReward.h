#pragma once
// The board-reward popup after a board's key: its continue button moves the open event layer
// on to the next board, or rebuilds it after the 20th.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxReward : public eng::Node
{
public:
    static constexpr int kNameEntry = 381;
    static constexpr int kLayoutEntry = 492;

    static LayerOpenBoxReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxReward"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* continueButton() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
