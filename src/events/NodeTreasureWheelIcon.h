#pragma once
// The treasure wheel's map icon: the sale's countdown on the theme's background; a tap asks the
// main scene for popup 12, which opens the sale once. The sale icons' shared layout step lives
// here too.

#include "src/core/NodeEventIcon.h"

namespace eng::ui
{
class LayoutRoot;
}

class NodeTreasureWheelIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 6120;

    NodeTreasureWheelIcon();
    static NodeTreasureWheelIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeTreasureWheelIcon"; }
    /// Shown with the countdown as formatTime while the sale runs, else hidden.
    void updateView() override;
    /// Does nothing; the main scene's icon rows call it.
    void setNodes(eng::Node*, eng::Node*) {}

    /// A sale icon's layout under icon (behind its button), named rootName, with the theme's
    /// countdown background for ui themes 1..6 and the countdown turned white there.
    static eng::ui::LayoutRoot* addSaleIconLayout(NodeEventIcon* icon, int layoutEntry, const char* rootName);
    /// The countdown as formatTime of the seconds left; hidden below 1 s.
    static void showCountdown(NodeEventIcon* icon, int secondsLeft);
};
