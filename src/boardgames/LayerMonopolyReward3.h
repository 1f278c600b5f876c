#pragma once
// The monopoly board's building reward: after every building, 2,000 coins, one random booster and
// one die, paid when the popup draws them (the building before it is paid already) and flown to
// their counters by its one claim button; its close refreshes the board.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonopolyReward3 : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMonopolyReward3";
    static constexpr const char* kRootName = "MonopolyReward3Root";

    static LayerMonopolyReward3* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyReward3"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// Leaves the board, which then refreshes (when the building flag is still set).
    void close();
    eng::ui::Button* claimButton() const { return claim_; }
    Item reward(int cell) const { return cell >= 0 && cell < 3 ? rewards_[size_t(cell)] : Item{}; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* claim_ = nullptr;
    std::array<eng::Node*, 3> cells_{};
    std::array<Item, 3> rewards_{};
    HeldCoins heldCoins_;
    bool closed_ = false;
};
