#pragma once
// The adventure pass's rewards popup: in claim-all mode every reached unclaimed tier's reward,
// summed by item; in bonus mode one prize of a bonus chest. What it shows is claimed and paid in
// one store write as it opens; its claim button only flies the prizes to their counters.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAdventurePassRewards : public eng::Node
{
public:
    static constexpr int kHolders = 12;
    /// 0 claim all, 1 a bonus chest; set right before the popup is made.
    static int rewardMode;

    static LayerAdventurePassRewards* create();
    bool init() override;
    const char* typeName() const override { return "LayerAdventurePassRewards"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    const std::vector<Item>& prizes() const { return prizes_; }
    eng::Node* holder(int i) const { return i >= 0 && i < kHolders ? holders_[size_t(i)] : nullptr; }
    eng::ui::Text* countLabel(int i) const { return i >= 0 && i < kHolders ? labels_[size_t(i)] : nullptr; }
    eng::ui::Button* claimButton() const { return claim_; }

private:
    void claim();
    void finish();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* claim_ = nullptr;
    std::vector<Item> prizes_;
    std::array<eng::Node*, kHolders> holders_{};
    std::array<eng::Node*, kHolders> icons_{};
    std::array<eng::ui::Text*, kHolders> labels_{};
    HeldCoins heldCoins_;
    bool claimed_ = false;
};
