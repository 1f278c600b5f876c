#pragma once
// The merge board's help popup: three paragraphs; closing it goes on with the board's merge guide.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeHelp : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeHelp";

    static LayerMergeHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
