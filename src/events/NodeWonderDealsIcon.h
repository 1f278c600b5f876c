#pragma once
// The wonder deals' map icon: the sale's countdown on the theme's background with a looping light;
// a tap opens the sale on the main scene unless it is open already.

#include "src/core/NodeEventIcon.h"

class NodeWonderDealsIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 6162;

    NodeWonderDealsIcon();
    static NodeWonderDealsIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeWonderDealsIcon"; }
    /// Shown with the countdown as formatTime while the sale runs, else hidden.
    void updateView() override;

protected:
    /// Adds the sale layer to the main scene under its name with z order 0, unless it is open.
    void openEvent() override;
};
