/*
 * Declares a popup node with a single button, whose press plays the closing animation and reports
 * back to the event layer next to it.
 */
#pragma once
// Shown after the grand prize: the bingo path starts again at stage 1.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerBingoRestart : public eng::Node
{
public:
    static constexpr const char* kName = "LayerBingoRestart";
    static constexpr const char* kLayout = "panda_bingo/bingo_restart.csb";
    static constexpr const char* kRootName = "BingoRestartRoot";

    static LayerBingoRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoRestart"; }
    eng::ui::Button* button() const { return button_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    // Played on closing only when set; the delayed removal does not depend on it.
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Null until init has looked it up in the layout.
    eng::ui::Button* button_ = nullptr;
};
