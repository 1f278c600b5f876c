#pragma once
// The snowman rider map icon: its layout looping, the countdown on the theme's plate, a badge with
// the rides the tickets pay for, and a tap that opens the ride screen on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeSnowmanRiderIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 7180;

    NodeSnowmanRiderIcon();
    static NodeSnowmanRiderIcon* create();
    const char* typeName() const override { return "NodeSnowmanRiderIcon"; }

protected:
    /// Adds the ride screen to the main scene under its name, unless it is open.
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
};
