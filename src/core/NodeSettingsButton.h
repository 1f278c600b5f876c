#pragma once
// The map's settings button: opens the settings popup on the map and shows a badge while
// unclaimed inbox mails wait.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeSettingsButton : public eng::Node
{
public:
    /// String-table entry of the badge's layout (its timeline loops frames 1 to 200).
    static constexpr int kBadgeLayoutEntry = 1413;

    static NodeSettingsButton* create();
    ~NodeSettingsButton() override;
    const char* typeName() const override { return "NodeSettingsButton"; }
    void setNodes(eng::Node* parent, eng::Node* hud);
    /// The badge shows while the inbox has an unclaimed mail.
    void refresh();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Timeline* badgeTimeline() const { return timeline_.get(); }

private:
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
};
