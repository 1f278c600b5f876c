#pragma once
// The merge tickets' panel on the level-won screen: it adds the tickets the level collected to
// the stored ones once per won level, and runs its bar from the progress towards the next chest
// before to the progress after (15 tickets make a chest).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <functional>

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
} // namespace eng::ui

class NodeMergeDrawing : public eng::Node
{
public:
    static constexpr int kNameEntry = 1969;
    static constexpr float kMarkerTravel = 222.0f;

    static NodeMergeDrawing* create();
    bool init() override;
    const char* typeName() const override { return "NodeMergeDrawing"; }
    void show();
    void updateText();

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeLabel() const { return badgeText_; }
    eng::ui::Text* progressLabel() const { return progress_; }
    eng::Node* marker() const { return marker_; }

private:
    void refreshTexts(int tickets);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
