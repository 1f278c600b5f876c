#pragma once
// The open-box pass's bought popup (products 83, 84): its button closes the buy popup if one is
// open, refreshes the open pass and event layer, and leaves.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxQuestPassComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerOpenBoxQuestPassComplete";
    static constexpr int kLayoutEntry = 456;

    static LayerOpenBoxQuestPassComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxQuestPassComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* okButton() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
