#pragma once
// The panda home map icon: its layout looping, the countdown on the theme's background, a badge
// with the blocks the tickets open, and a tap that opens the board on the main scene once.

#include "src/core/NodeBadgeEventIcon.h"

class NodePandaHomeIcon : public NodeBadgeEventIcon
{
public:
    static constexpr int kLayoutEntry = 1215;

    NodePandaHomeIcon();
    static NodePandaHomeIcon* create();
    const char* typeName() const override { return "NodePandaHomeIcon"; }

protected:
    void openEvent() override;
    bool ticketsPay() const override;
    int paidPlays() const override;
    /// In the language's font.
    void setCountdownText(const std::string& text) override;
};
