#pragma once
// The treasure wheel's first leave-confirm popup (fewer than two elite slots): it offers the spin
// once more. A purchase of the spin removes it at once.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureWheelConfirm : public eng::Node
{
public:
    /// The popup's name over the sale (string-table entry).
    static constexpr int kNameEntry = 556;

    static LayerTreasureWheelConfirm* create();
    bool init() override;
    const char* typeName() const override { return "LayerTreasureWheelConfirm"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
