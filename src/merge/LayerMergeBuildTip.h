#pragma once
// The first build mode's help popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBuildTip : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeBuildHelp";

    static LayerMergeBuildTip* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBuildTip"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The frame update: the popup has nothing to step.
    void update(float dt) override {}

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
