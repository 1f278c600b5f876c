#pragma once
// The chapter reward: after a chapter's last picture it pays that chapter's four rewards (written
// with the find's step in one batch), then opens the rewards overview, or after the fourth
// chapter restarts the cycle and opens the found-all notice.

#include "src/core/HeldCoins.h"
#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaHomeChapterReward : public eng::Node
{
public:
    static constexpr int kNameEntry = 1303;
    /// Set when this popup opens the rewards overview, which then shows the step to the next chapter.
    static inline bool bCongratsWin = false;

    static LayerPandaHomeChapterReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaHomeChapterReward"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return collect_; }
    /// The chapter index (0..3) whose rewards are shown.
    int paidChapter() const { return a_; }
    eng::Node* nextChapterLabel() const { return next_; }

private:
    PopupParts parts_;
    eng::ui::Button* collect_ = nullptr;
    eng::Node* next_ = nullptr;
    std::array<eng::Node*, 4> slots_{};
    int a_ = 0;
    bool last_ = false;
    HeldCoins heldCoins_;
};
