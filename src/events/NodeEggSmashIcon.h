#pragma once
// The egg smash map icon: its layout looping, the countdown on the theme's background, a badge
// with the smashes the tickets pay for, and a tap that opens the board on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodeEggSmashIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 977;

    NodeEggSmashIcon();
    static NodeEggSmashIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeEggSmashIcon"; }

    /// The countdown as formatTime, hidden once the event is over; the badge shows the smashes
    /// the tickets pay for and hides below one smash's cost.
    void updateView() override;
    /// Binds nothing: the icon builds itself.
    void setNodes(eng::Node* node, eng::Node* parent)
    {
        (void)node;
        (void)parent;
    }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }

protected:
    /// Adds the board to the main scene under its name, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
