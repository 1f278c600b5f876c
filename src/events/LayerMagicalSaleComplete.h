#pragma once
// The magical sale's thank-you popup after its pack was bought (product 30); the purchase poll
// paid the pack already.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMagicalSaleComplete : public eng::Node
{
public:
    static LayerMagicalSaleComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicalSaleComplete"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
