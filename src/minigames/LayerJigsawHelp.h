/*
 * Declares a popup node that builds itself in init and, on its one button, plays a closing
 * animation and removes itself.
 */
#pragma once
// The jigsaw help popup: three pages of text.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJigsawHelp : public eng::Node
{
public:
    static constexpr const char* kName = "LayerJigsawHelp";
    static constexpr const char* kRootName = "JigsawHelpRoot";

    static LayerJigsawHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    // Set by the first accepted press and not reset, since the popup is gone afterwards.
    bool closing_ = false;
};
