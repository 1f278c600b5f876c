#pragma once
// The card screen's wild-card button: one wild-card item, or the level's wild-card price in coins,
// sends a wild card from the button onto the waste.

#include "src/cardgame/NodeHudButton.h"

class NodeDeckButton : public NodeHudButton
{
public:
    static NodeDeckButton* create();
    const char* typeName() const override { return "NodeDeckButton"; }
    void updateView();
    void onTap() override;
    /// The attention jump (frames 50..110) while the button is visible.
    void playJump();
};
