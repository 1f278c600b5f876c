#pragma once
// The egg smash map icon: its layout looping, the countdown on the theme's background, a badge
// with the smashes the tickets pay for, and a tap that opens the board on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeEggSmashIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 977;

    NodeEggSmashIcon();
    static NodeEggSmashIcon* create();
    const char* typeName() const override { return "NodeEggSmashIcon"; }
    /// Binds nothing: the icon builds itself.
    void setNodes(eng::Node* node, eng::Node* parent)
    {
        (void)node;
        (void)parent;
    }

protected:
    /// Adds the board to the main scene under its name, unless it is open.
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
};
