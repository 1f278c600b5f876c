#pragma once
// The treasure wheel's prize popup: it shows and grants the spin's coins and boosters as it opens,
// spending the spin in the same store batch; its claim button posts "treasure_wheel_claimed".

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class BitmapText;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSaleTreasureWheelComplete : public eng::Node
{
public:
    static constexpr const char* kName = "LayerSaleTreasureWheelComplete";

    static LayerSaleTreasureWheelComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerSaleTreasureWheelComplete"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* coinsLabel() const { return coins_; }
    eng::Node* boostersLabel() const { return boosters_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* coins_ = nullptr;
    eng::Node* boosters_ = nullptr;
    bool closing_ = false;
};
