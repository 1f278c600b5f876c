#pragma once
// The build popup of the farm map: the next item with its price, the area progress and the next
// reward; in completed mode it announces a finished area or chapter and opens the chest box.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerBuild : public eng::Node
{
public:
    /// A build completed an area or the chapter: the next build popup runs the area chain, and
    /// the reward list then opens the area-completed popup.
    static inline bool isCompleted = false;

    static FarmLayerBuild* create();
    bool init() override;
    ~FarmLayerBuild() override;
    const char* typeName() const override { return "FarmLayerBuild"; }

    eng::ui::Button* buildButton() const { return build_; }
    eng::ui::Text* progressLabel() const { return progress_; }
    bool isTipShown() const { return tipShown_; }
    /// Closes with the common closing frames (the chest box closes it this way).
    void close();

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void fillNextReward();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> tipTimeline_;
    eng::Node* panel_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* build_ = nullptr;
    eng::ui::Button* tip_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    bool tipShown_ = false;
    bool closing_ = false;
    /// Stars were taken here and the map's build has not started yet.
    bool paid_ = false;
};
