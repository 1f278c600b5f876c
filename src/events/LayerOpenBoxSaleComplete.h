#pragma once
// The open-box sale's bought popup (product 82), paid at its claim: the purchase poll recorded
// the pack (twice the sale's entries: 24,000 coins, 32 tickets, 4 of items 1 and 2); the claim
// pays it and clears the record in one store batch and its flights only show it. A popup that
// goes without its claim (a scene change) pays it as it goes.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"
#include "src/core/OwedPurchases.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxSaleComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerOpenBoxSaleComplete";
    static constexpr int kLayoutEntry = 532;

    /// What the purchase owes: the sale's four entries at twice their counts.
    static std::vector<Item> pack();

    static LayerOpenBoxSaleComplete* create();
    ~LayerOpenBoxSaleComplete() override;
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxSaleComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    bool holdsPack() const { return claim_.holds(); }
    eng::ui::Button* claimButton() const { return button_; }

private:
    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, 4> slots_{};
};
