#pragma once
// The popup shown once the adventure pass's VIP track is bought (products 85, 86). The purchase
// row has written everything; the popup only shows it and refreshes an open pass layer as it closes.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAdventurePassBuyComplete : public eng::Node
{
public:
    static LayerAdventurePassBuyComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerAdventurePassBuyComplete"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
