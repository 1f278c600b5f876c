#pragma once
// The snowman rider's purchase-complete popup (product 60, opened under the name
// "LayerSnowmanRiderShopComplete"): it shows the haul the purchase poll granted.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
}

class LayerSnowmanRiderComplete : public eng::Node
{
public:
    static LayerSnowmanRiderComplete* create();
    const char* typeName() const override { return "LayerSnowmanRiderComplete"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    int itemsShown() const { return shown_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* collect_ = nullptr;
    int shown_ = 0;
};
