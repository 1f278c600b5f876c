#pragma once
// The notice that the cycle starts again; its button closes the album, which builds the board of
// picture 1.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeRestart : public eng::Node
{
public:
    static constexpr int kNameEntry = 1381;

    static LayerPandaHomeRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeRestart"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    PopupParts parts_;
    eng::ui::Button* button_ = nullptr;
};
