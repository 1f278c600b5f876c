#pragma once
// The snowman rider's shop: the haul of the finished ride (four items and the coins) for sale as
// product 60; the purchase poll grants it.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
}

class LayerSnowmanRiderShop : public eng::Node
{
public:
    static constexpr int kNameEntry = 570;
    static constexpr int kProductCode = 110;

    static LayerSnowmanRiderShop* create();
    const char* typeName() const override { return "LayerSnowmanRiderShop"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* buyButton() const { return buy_; }
    int itemsShown() const { return shown_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    int shown_ = 0;
};
