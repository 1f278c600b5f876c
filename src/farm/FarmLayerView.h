#pragma once
// The farm's chapter select: six chapter buttons, the open ones show their chapter on the farm
// map, the locked ones tell why; right after a chapter is done the marker jumps to the new one.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerView : public eng::Node
{
public:
    static constexpr int kButtons = 6;
    /// Set by the farm map just before it opens the select after a completed chapter.
    static inline bool bOpenNewMap = false;

    static FarmLayerView* create();
    bool init() override;
    /// The marker goes onto the viewed chapter's button once the select stands on the stage, where
    /// its auto layout put the buttons.
    void onEnter() override;
    const char* typeName() const override { return "FarmLayerView"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Chapter button n (1..6).
    eng::ui::Button* chapterButton(int n) const { return n >= 1 && n <= kButtons ? buttons_[n - 1] : nullptr; }
    eng::ui::Text* tipText() const { return tipText_; }
    eng::Node* marker() const { return marker_; }
    eng::Node* scrollContent() const { return scrollContent_; }
    bool isLocked(int n) const;

private:
    void close();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> sideTimeline_;
    eng::Ptr<eng::ui::Timeline> tipTimeline_;
    eng::Ptr<eng::ui::Timeline> markerTimeline_;
    eng::Node* side_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* buttons_[kButtons] = {};
    eng::Node* openMarks_[kButtons] = {};
    eng::Node* locks_[kButtons] = {};
    eng::Node* tip_ = nullptr;
    eng::ui::Text* tipText_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* scrollContent_ = nullptr;
    int viewed_ = 0;
    bool closing_ = false;
};
