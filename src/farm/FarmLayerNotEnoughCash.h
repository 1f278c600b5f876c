#pragma once
// Not enough farm cash for a price: offers the way to a level, where farm cash is won.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerNotEnoughCash : public eng::Node
{
public:
    static constexpr const char* kNodeName = "FarmLayerNotEnoughCash";

    static FarmLayerNotEnoughCash* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerNotEnoughCash"; }
    /// Opens one on parent under kNodeName unless one is open.
    static void open(eng::Node* parent);

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
