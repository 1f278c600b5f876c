#pragma once
// The Jolly Santa map icon: its layout looping, the countdown on the theme's background, a badge
// with the runs the tickets pay for, and a tap that opens the board on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
class Timeline;
} // namespace eng::ui

class NodeJollySantaIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 125;

    NodeJollySantaIcon();
    static NodeJollySantaIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeJollySantaIcon"; }

    /// Countdown as formatTime, hidden once the event is over; the badge shows the runs paid for
    /// and hides below a run's cost.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }


protected:
    /// Adds the board to the main scene under its name with z order 0, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
