#pragma once
// The monthly quest's map icon: progress towards the next tier, the claimable tiers on its badge,
// the VIP mark; a tap opens the quest screen. Building it is where a new quest month begins: a
// stored month other than the calendar's resets the quest. It refreshes on "update_monthly_icon".

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMonthlyQuestIcon : public eng::Node
{
public:
    static constexpr const char* kRootName = "MonthlyQuestIconRoot";
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    static NodeMonthlyQuestIcon* create();
    bool init() override;
    ~NodeMonthlyQuestIcon() override;
    const char* typeName() const override { return "NodeMonthlyQuestIcon"; }

    void updateView();
    void onUpdateNotification() { updateView(); }
    void setNodes(eng::Node*, eng::Node*) {}
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::ui::Button* button() const { return button_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::ProgressBar* progressBar() const { return progressBar_; }
    eng::Node* vipMark() const { return vipMark_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
    eng::Node* vipMark_ = nullptr;
};
