#pragma once
// The free-coins reward popup after a watched video: spends a watch and grants the three rewards
// with it in one store batch, shows them, flies them to the coin counter (the counter counts the
// coins in as they land) and closes by itself.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class LayoutRoot;
class Timeline;
} // namespace eng::ui

class LayerFreeCoinsReward : public eng::Node
{
public:
    static constexpr const char* kName = "LayerFreeCoinsReward";

    static LayerFreeCoinsReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerFreeCoinsReward"; }
    /// Leaving before the flight (the scene replaced): the counters show the paid coins at once.
    void onExit() override;

    static const char* layoutForTheme(int theme);
    eng::Node* cell(int k) const { return k >= 1 && k <= 3 ? cells_[size_t(k - 1)] : nullptr; }

private:
    void fly();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    std::array<GameItem, 3> items_{};
    std::array<int, 3> counts_{};
    std::array<eng::Node*, 3> cells_{};
    HeldCoins heldCoins_;
    bool paid_ = false;
};
