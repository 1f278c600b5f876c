#pragma once
// The Jolly Santa shop's pack (product 72), paid at its claim button: the purchase poll recorded
// the pack of the tier reached; the claim pays it, clears the record and counts it in the
// purchase series in one store batch, and the flights only show it. A popup that goes without
// its claim (a scene change) pays and counts it the same way as it goes.

#include "src/core/HeldCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/events/LayerJollySantaEvent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJollySantaShopComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerJollySantaShopComplete";
    static constexpr int kLayoutEntry = 131;
    static constexpr const char* kRootName = "JollySantaShopCompleteRoot";

    static LayerJollySantaShopComplete* create();
    ~LayerJollySantaShopComplete() override;
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaShopComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int tier() const { return tier_; }
    bool holdsPack() const { return claim_.holds(); }
    eng::ui::Button* claimButton() const { return button_; }

private:
    /// Pays the held pack and counts it, in one batch.
    LayerJollySantaEvent::PackClaim collect();

    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, LayerJollySantaEvent::kPackColumns> cells_{};
    int tier_ = 0;
};
