#pragma once
// The piggy bank's payout popup after the purchase (product 18): the coins of the piggy, paid at
// its collect button from the purchase's owed record.

#include "src/core/HeldCoins.h"
#include "src/core/OwedPurchases.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPiggyBankOpen : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPiggyBankOpen";

    static LayerPiggyBankOpen* create();
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBankOpen"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return collect_; }
    eng::ui::Text* coinsLabel() const { return coins_; }
    /// The coins the popup pays (its purchase's owed pack).
    int coins() const;

private:
    OwedPurchases::Claim claim_;
    HeldCoins heldCoins_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* collect_ = nullptr;
    eng::ui::Text* coins_ = nullptr;
    bool collected_ = false;
};
