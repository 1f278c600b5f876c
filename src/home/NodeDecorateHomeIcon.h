#pragma once
// The decorate-home map icon: its layout looping, the countdown on the theme's background, a badge
// with the box opens the tickets pay for, and a tap that opens the board on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeDecorateHomeIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 5526;

    NodeDecorateHomeIcon();
    static NodeDecorateHomeIcon* create();
    const char* typeName() const override { return "NodeDecorateHomeIcon"; }

protected:
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
};
