#pragma once
// The magical sale's map icon: the sale's countdown on the theme's background and a sparkle that
// follows an anchor of the button every frame; a tap asks the main scene for popup 13.

#include "src/core/NodeEventIcon.h"

class NodeMagicalSaleIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 6141;

    NodeMagicalSaleIcon();
    static NodeMagicalSaleIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeMagicalSaleIcon"; }
    /// Shown with the countdown as formatTime while the sale runs, else hidden.
    void updateView() override;
    /// The sparkle takes the anchor's place and visibility, then the view refreshes.
    void onTick();
    /// Does nothing; the main scene's icon rows call it.
    void setNodes(eng::Node*, eng::Node*) {}

    eng::Node* sparkle() const { return sparkle_; }

private:
    eng::Node* sparkle_ = nullptr;
    eng::Node* anchor_ = nullptr;
};
