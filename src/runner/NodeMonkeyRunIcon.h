#pragma once
// The monkey-run map icon: its layout looping, the countdown on the theme's background, a badge
// with the runs the tickets pay for, and a tap that opens the lobby on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
} // namespace eng::ui

class NodeMonkeyRunIcon : public NodeEventIcon
{
public:
    NodeMonkeyRunIcon();
    static NodeMonkeyRunIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeMonkeyRunIcon"; }
    /// Hidden once the event's seconds left are below 0; else the countdown as formatTime and the
    /// badge with the runs the tickets pay for, shown while the current level can be paid.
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
