#pragma once
// The decorate-home shop pack's popup (product 73): the purchase poll recorded the pack as owed;
// the collect pays it and clears the record in one batch, the flights only show it; a popup that
// goes without its collect pays it as it goes.

#include "src/core/OwedPurchases.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeShopComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerDecorateHomeShopComplete";
    static constexpr const char* kRootName = "DecorateHomeShopCompleteRoot";

    static LayerDecorateHomeShopComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeShopComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    bool holdsPack() const { return claim_.holds(); }
    eng::ui::Button* collectButton() const { return button_; }

private:
    OwedPurchases::Claim claim_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::array<eng::Node*, 3> slots_{};
};
