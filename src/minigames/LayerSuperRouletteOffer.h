#pragma once
// The super roulette's paid wheel (product 47, sent as code 97): ten-fold prizes. The purchase
// poll pays the spin when it takes the purchase; this wheel then turns to the segment it paid and
// shows the prize, and leaves with the bar back at 0.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSuperRouletteOffer : public eng::Node
{
public:
    static constexpr int kProductCode = 97;
    static constexpr const char* kRootName = "SuperRouletteOfferRoot";

    static LayerSuperRouletteOffer* create();
    bool init() override;
    const char* typeName() const override { return "LayerSuperRouletteOffer"; }

    /// Shows the bought spin the poll paid (the segment of "super_roulette_config" slot 3).
    void spin();
    /// Gives the offer up with the quit popup: frames 120..140, then it leaves.
    void leave();

    eng::Node* wheel() const { return wheel_; }
    eng::ui::Button* buyButton() const { return buy_; }
    int spins() const { return spins_; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> highlightTimeline_;
    eng::Node* wheel_ = nullptr;
    eng::Node* highlight_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    int spins_ = 0;
};
