#pragma once
// The popup shown once a flash-sale kind 0..5 is bought, in that kind's layout.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFlashSaleBought : public eng::Node
{
public:
    /// The kind bought, 0..5; set by the purchase poll before it creates the popup.
    static int type;

    static LayerFlashSaleBought* create();
    bool init() override;
    const char* typeName() const override { return "LayerFlashSaleBought"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// The layout's string-table entry of a kind; kind 0's for any other value.
    static int layoutEntry(int kind);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
