#pragma once
// The build overview: a snapping strip of five building cards from which the player jumps the
// build page to a building.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class ScrollPanel;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeOverview : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeOverView";
    static constexpr float kCardPitch = 574.43f;
    static constexpr int kCards = 5;

    static LayerMergeOverview* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeOverview"; }
    void updateView() {}
    /// Cards grow towards 1.0 as they near the centre.
    void onScroll();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::ScrollPanel* scroll() const { return scroll_; }
    eng::Node* card(int i) const { return cards_[size_t(i)]; }
    eng::ui::Button* cardButton(int i) const { return buttons_[size_t(i)]; }
    eng::Node* marker(int i) const;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    std::array<eng::Node*, kCards> cards_{};
    std::array<eng::ui::Button*, kCards> buttons_{};
    bool closing_ = false;
};
