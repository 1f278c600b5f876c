#pragma once
// The monopoly board's open box (square 12): four closed boxes with drawn prizes, of which the
// player opens three. Each box is paid as it opens; the claim flies the opened boxes' prizes to
// their counters and closes, and the board refreshes.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonopolyOpenBox : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMonopolyOpenBox";
    static constexpr const char* kRootName = "MonopolyOpenBoxRoot";
    static constexpr int kTagClaim = 5;
    static constexpr int kBoxes = 4;

    /// A box's prize from the shared draws: item random % 15, and its count.
    static Item drawPrize();

    static LayerMonopolyOpenBox* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyOpenBox"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Leaves the board, which then refreshes.
    void close();
    eng::ui::Button* claimButton() const { return claim_; }
    eng::ui::Button* boxButton(int i) const { return i >= 0 && i < kBoxes ? boxes_[size_t(i)].button : nullptr; }
    Item prize(int i) const { return i >= 0 && i < kBoxes ? boxes_[size_t(i)].prize : Item{}; }
    bool isOpen(int i) const { return i >= 0 && i < kBoxes && boxes_[size_t(i)].open; }
    int openedCount() const { return opened_; }
    eng::ui::Text* countLabel() const { return count_; }

private:
    void openBox(int i);
    void claim();

    struct Box
    {
        eng::Node* node = nullptr;
        eng::ui::Button* button = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        Item prize;
        bool open = false;
    };
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* claim_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    std::array<Box, kBoxes> boxes_{};
    int opened_ = 0;
    bool closed_ = false;
    HeldCoins heldCoins_;
};
