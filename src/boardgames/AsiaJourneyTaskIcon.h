#pragma once
// The journey's task icon on the board and the building board: the task's progress, an expired
// mark, and a bubble when the task is complete or expired; a tap opens the task popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class AsiaJourneyTaskIcon : public eng::Node
{
public:
    static constexpr const char* kNodeName = "AsiaJourneyTaskIcon";
    /// The complete-task bubble pops at most once in this many seconds.
    static constexpr int kBubblePause = 61;

    static AsiaJourneyTaskIcon* create();
    ~AsiaJourneyTaskIcon() override;
    const char* typeName() const override { return "AsiaJourneyTaskIcon"; }

    /// Builds the icon on `node` of the host's layout and joins `parent` under its name.
    void setNodes(eng::Node* node, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countText() const { return count_; }
    eng::Node* bubble() const { return bubble_; }

private:
    eng::Node* node_ = nullptr;
    eng::Node* parent_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::Node* panelMark_ = nullptr;
    eng::Node* expiredMark_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* bubbleText_ = nullptr;
    int bubbleStamp_ = 0;
};
