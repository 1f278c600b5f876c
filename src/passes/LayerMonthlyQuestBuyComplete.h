#pragma once
// The popup shown once a purchase of the monthly quest's paid track (product 19). The purchase row has written
// everything; the popup only shows it and closes.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonthlyQuestBuyComplete : public eng::Node
{
public:
    static constexpr const char* kRootName = "MonthlyQuestBoughtRoot";

    static LayerMonthlyQuestBuyComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonthlyQuestBuyComplete"; }

    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
