#pragma once
// The jigsaw event's map icon: its layout looping, the countdown on the theme's plate, the dice
// the player can roll (dice + tickets / 10) with a badge, and a tap that opens the event layer once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeJigsawIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 5622;

    NodeJigsawIcon();
    static NodeJigsawIcon* create();
    const char* typeName() const override { return "NodeJigsawIcon"; }

    /// The shared icon's view; the count shows also while the badge hides (0 with nothing to roll).
    void updateView() override;
    /// Adds the event layer to the main scene under its name, unless it is open.
    void openEvent() override;

protected:
    bool ticketsPay() const override;
    int paidPlays() const override;
};
