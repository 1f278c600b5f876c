#pragma once
// The snowman rider map icon: its layout looping, the countdown on the theme's plate, a badge with
// the rides the tickets pay for, and a tap that opens the ride screen on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodeSnowmanRiderIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 7180;

    NodeSnowmanRiderIcon();
    static NodeSnowmanRiderIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeSnowmanRiderIcon"; }

    /// The countdown as formatTime, hidden once the window is over; the badge shows the rides the
    /// tickets pay for in a row and hides below the current ride's price.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }

protected:
    /// Adds the ride screen to the main scene under its name, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
