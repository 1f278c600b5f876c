#pragma once
// A finished chapter's reward: its four rewards, paid at the collect in one batch with the chain's
// next step; then the rewards overview, or after the room's last chapter the room's completion.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeChapterWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 5654;
    static constexpr const char* kRootName = "DecorateHomeChapterWinRoot";
    /// Set when the reward opens the rewards overview, so that it animates the chapter change.
    static bool bCongratsWin;

    static LayerDecorateHomeChapterWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeChapterWin"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* collectButton() const { return button_; }
    int room() const { return room_; }
    int chapter() const { return chapter_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, 4> slots_{};
    int room_ = 0;
    int chapter_ = 0; // the finished chapter
};
