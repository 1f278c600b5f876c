#pragma once
// The dice journey's chest popup, opened when the piece stops on a chest cell: it draws one of
// nine rewards (boosters, journey dice, coins for the journey's pot, or the fire balloon that
// carries the piece forward). A drawn reward is paid with the chest's task count in one store
// batch when it is drawn; its flight only shows it. The balloon is launched from the board.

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

class LayerAsiaJourneyEvent;

class LayerAsiaJourneyChestOpen : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyChestOpen";
    static constexpr const char* kRootName = "AsiaJourneyChestRoot";
    static constexpr int kBalloon = 5;

    static const std::array<int, 9> rewardItems;
    static const std::array<int, 9> rewardItemCount;

    static LayerAsiaJourneyChestOpen* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyChestOpen"; }
    /// The guided balloon's button.
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// The reward drawn, 0..8.
    int drawn() const { return drawn_; }
    bool isGuided() const { return guided_; }
    eng::ui::Button* button() const { return button_; }

private:
    LayerAsiaJourneyEvent* board() const;
    /// Pays the drawn reward (not the balloon) with the chest's task count.
    void pay();
    /// Flies the paid reward to its counter, or launches the balloon.
    void showGrant();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* spot_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    int drawn_ = 0;
    bool guided_ = false;
};
