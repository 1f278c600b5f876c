#pragma once
// The notice after room 1's top reward; its button closes room 1's view.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeNotice : public eng::Node
{
public:
    static constexpr int kNameEntry = 5760;
    static constexpr const char* kRootName = "DecorateHomeNoticeRoot";

    static LayerDecorateHomeNotice* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeNotice"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
};
