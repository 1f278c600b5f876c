#pragma once
// The merge event's welcome popup on the main map, offered once a run (MergeConfig slot 123, set
// when it is made): its go button opens the merge screen.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeWelcome : public eng::Node
{
public:
    static LayerMergeWelcome* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeWelcome"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
