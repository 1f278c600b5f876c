#pragma once
// The merge store's purchase-complete popup of a chest pack (products 23..25): the chest bought
// and its coins, already granted by the purchase poll.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeStoreNotice : public eng::Node
{
public:
    /// The chest kind bought: 1 or 2; set before the popup is created.
    static int type;

    static LayerMergeStoreNotice* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeStoreNotice"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
