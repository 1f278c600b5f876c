#pragma once
// The monopoly board's map icon on its own layout: the countdown on the theme's plate, a badge
// with the dice in hand and to come from the tickets, and a tap that opens the board once in the
// icon's map scene.

#include "src/core/NodeEventIcon.h"

class NodeMonopolyIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 5243;
    static constexpr const char* kRootName = "MonopolyIconRoot";
    /// The plate inside the button, and the countdown label inside the plate.
    static constexpr int kButtonPlateEntry = 725;
    static constexpr int kCountdownEntry = 1537;

    NodeMonopolyIcon();
    static NodeMonopolyIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeMonopolyIcon"; }
    /// The map scales the icon's whole layout.
    eng::Node* mapScaledNode() const override;

    /// The map scene the icon belongs to.
    void setScene(eng::Node* scene) { scene_ = scene; }

    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    void openEvent() override;

private:
    eng::Node* scene_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
