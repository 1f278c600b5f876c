#pragma once
// The villa's houses popup: the five houses with their locks, completion marks and furnishing
// progress. A tap on an unlocked house restarts the main map on it; right after a house is
// completed the popup plays the unlock of the next one and then restarts the map on that.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerVillaView : public eng::Node
{
public:
    static constexpr const char* kName = "GameVillaView";
    static constexpr int kCloseTag = 10;

    static LayerVillaView* create();
    bool init() override;
    const char* typeName() const override { return "LayerVillaView"; }

    /// Locks, marks, progress, red dot and scroll from the store; starts the unlock sequence
    /// while a house has just been completed.
    void show();
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    struct Card
    {
        eng::ui::Button* button = nullptr;
        eng::Skeleton* lock = nullptr;
        eng::Node* done = nullptr;
        eng::Node* picture = nullptr;
        eng::Node* progress = nullptr;
        eng::ui::Text* progressLabel = nullptr;
        eng::ui::ProgressBar* bar = nullptr;
        eng::ui::Text* title = nullptr;
    };
    const Card& card(int house) const { return cards_[size_t(house)]; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::ScrollPanel* scroll() const { return scroll_; }
    eng::ui::Timeline* tipTimeline() const { return tipTimeline_.get(); }

private:
    void playUnlock(int newest);
    /// The main map starts again on `house`.
    static void restartOn(int house);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    std::array<Card, 5> cards_{};
    eng::ui::LayoutRoot* tip_ = nullptr;
    eng::Ptr<eng::ui::Timeline> tipTimeline_;
    eng::Node* redDot_ = nullptr;
    bool closing_ = false;
};
