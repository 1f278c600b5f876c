#pragma once
// The panda maze's map icon on its own layout: the layout looping, the countdown on the theme's
// plate, a badge with the runs the tickets pay for, and a tap that opens the maze layer once.

#include "src/core/NodeEventIcon.h"

class NodePandaMazeIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 2108;
    static constexpr const char* kRootName = "PandaMazeIconRoot";

    NodePandaMazeIcon();
    static NodePandaMazeIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodePandaMazeIcon"; }

    /// Time left, then the badge: shown with the runs paid for, hidden below a run's cost.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    /// Adds the maze layer to the main scene under its name, unless it is open already.
    void openEvent() override;

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
