#pragma once
// The treasure wheel's leave-confirm popup once two or more slots are elite; a purchase of the
// spin hides it with its closing frames.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureWheelCloseConfirm : public eng::Node
{
public:
    /// The popup's name over the sale (string-table entry).
    static constexpr int kNameEntry = 557;

    static LayerTreasureWheelCloseConfirm* create();
    bool init() override;
    const char* typeName() const override { return "LayerTreasureWheelCloseConfirm"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Plays its closing frames and leaves after 1/3 s.
    void hide();
    bool isClosing() const { return closing_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
