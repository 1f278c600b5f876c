#pragma once
// The notice that all 30 pictures were found; its button leads to the top reward.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeFoundAll : public eng::Node
{
public:
    static constexpr int kNameEntry = 1328;

    static LayerPandaHomeFoundAll* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeFoundAll"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    PopupParts parts_;
    eng::ui::Button* button_ = nullptr;
};
