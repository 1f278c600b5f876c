#pragma once
// The jigsaw event's map icon: its layout, the countdown on the theme's plate, the dice the player
// can roll (dice + tickets / 10) with a badge, and a tap that opens the event layer once.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class LayoutRoot;
class Text;
class Timeline;
} // namespace eng::ui

class NodeJigsawIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 5622;

    NodeJigsawIcon();
    static NodeJigsawIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeJigsawIcon"; }

    /// Every second: the countdown (hidden below 0), the count and the badge.
    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* countText() const { return badgeText_; }
    eng::ui::Text* countdown() const { return label(); }
    /// Adds the event layer to the main scene under its name, unless it is open.
    void openEvent() override;

private:
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
