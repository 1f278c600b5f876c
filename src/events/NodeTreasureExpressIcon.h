#pragma once
// The treasure express map icon: the run's countdown on the theme's background, a badge with the
// spins the tickets pay for, and a tap that opens the sale on the main scene once.

#include "src/core/NodeEventIcon.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodeTreasureExpressIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 876;

    NodeTreasureExpressIcon();
    static NodeTreasureExpressIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeTreasureExpressIcon"; }

    /// Countdown as formatTime, hidden once the run is over; the badge shows tickets / 10 and
    /// hides below one spin.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    /// Adds the sale layer to the main scene under its name with z order 0, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
