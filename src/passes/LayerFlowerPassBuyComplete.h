#pragma once
// The popup shown once a purchase of the level pass's paid track (products 29, 87, 88). The purchase row has
// written everything; the popup only shows it and closes.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlowerPassBuyComplete : public eng::Node
{
public:
    static constexpr const char* kRootName = "FlowerPassBoughtRoot";

    static LayerFlowerPassBuyComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlowerPassBuyComplete"; }

    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
