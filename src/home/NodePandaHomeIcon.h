#pragma once
// The panda home map icon: its layout looping, the countdown on the theme's background, a badge
// with the blocks the tickets open, and a tap that opens the board on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodePandaHomeIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 1215;

    NodePandaHomeIcon();
    static NodePandaHomeIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodePandaHomeIcon"; }

    /// The countdown as formatTime, hidden once the event is over; the badge shows the opens the
    /// tickets pay for and hides below one open's cost.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }

protected:
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
