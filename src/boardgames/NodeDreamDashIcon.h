#pragma once
// The dream dash's map icon on its own layout: the countdown on the theme's plate, a badge with
// the dice in hand and to come, and a tap that opens the level map until its guide has run, the
// board afterwards.

#include "src/core/NodeEventIcon.h"

class NodeDreamDashIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 2501;
    static constexpr const char* kRootName = "DreamDashIconRoot";
    /// The countdown label inside the button's plate.
    static constexpr int kCountdownEntry = 1537;

    NodeDreamDashIcon();
    static NodeDreamDashIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeDreamDashIcon"; }
    /// The map scales the icon's whole layout.
    eng::Node* mapScaledNode() const override;

    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    void openEvent() override;

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
