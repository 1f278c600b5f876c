#pragma once
// The monkey-run map icon: its layout looping, the countdown on the theme's background, a badge
// with the runs the tickets pay for, and a tap that opens the lobby on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeMonkeyRunIcon : public NodeBadgeEventIcon
{
public:
    NodeMonkeyRunIcon();
    static NodeMonkeyRunIcon* create();
    const char* typeName() const override { return "NodeMonkeyRunIcon"; }

protected:
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
};
