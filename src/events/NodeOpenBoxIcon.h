#pragma once
// The open-box map icon: its layout looping, the countdown on the theme's background, a badge
// with the boxes the tickets open, and a tap that opens the event layer on the main scene once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
class Timeline;
} // namespace eng::ui

class NodeOpenBoxIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 397;

    NodeOpenBoxIcon();
    static NodeOpenBoxIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeOpenBoxIcon"; }

    /// The countdown as formatTime, hidden outside the run; the badge shows the boxes the tickets
    /// open and hides below the next box's cost.
    void updateView() override;
    /// Binds nothing: the icon builds itself.
    void setNodes() {}
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return countdown_; }


protected:
    /// Adds the event layer to the main scene under its name, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
