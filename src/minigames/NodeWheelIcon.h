#pragma once
// The map icon the two wheel events share: the time left as formatTime, white on a themed
// background under ui themes 1 to 6, and a badge with the spins the tickets buy, shown from one
// spin. Each wheel's icon names its event, its tickets and a spin's price.

#include "src/core/NodeEventIcon.h"

class NodeWheelIcon : public NodeEventIcon
{
public:
    bool init() override;
    void updateView() override;

    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    NodeWheelIcon(int (*secondsLeft)(), int (*tickets)(), int spinCost, int startPopup)
        : NodeEventIcon(secondsLeft, startPopup), secondsLeft_(secondsLeft), tickets_(tickets), spinCost_(spinCost)
    {
    }
    /// The badge changed between shown and hidden (or was set up).
    virtual void onBadgeShown(bool) {}

private:
    int (*secondsLeft_)();
    int (*tickets_)();
    int spinCost_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    bool initialised_ = false;
};
