#pragma once
// The dice journey's dice bonus after a shop purchase: it pays the 5 journey dice the purchase
// left owed, and closes with either of its buttons.

#include "src/core/OwedPurchases.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAsiaJourneyShopCompleteDice : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyShopCompleteDice";
    static constexpr const char* kRootName = "AsiaJourneyDiceBonusRoot";

    static LayerAsiaJourneyShopCompleteDice* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyShopCompleteDice"; }
    /// Pays and clears the purchase's owed bonus dice in one batch (nothing when none is held).
    void pay(OwedPurchases::Claim claim);
    void onDiceTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* okButton() const { return ok_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
