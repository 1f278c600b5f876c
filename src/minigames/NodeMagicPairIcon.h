#pragma once
// The magic pair's map icon: its layout looping, the countdown on the theme's plate, a badge with
// the boards the tickets pay for, and a tap that opens the entry layer on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodeMagicPairIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 5914;
    static constexpr const char* kRootName = "MagicPairIconRoot";

    NodeMagicPairIcon();
    static NodeMagicPairIcon* create();
    const char* typeName() const override { return "NodeMagicPairIcon"; }

protected:
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
};
