#pragma once
// The snowman rider's help page: three texts, its title and a close button.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerSnowmanRiderHelp : public eng::Node
{
public:
    /// The node name it is opened under.
    static constexpr int kNameEntry = 7195;

    static LayerSnowmanRiderHelp* create();
    const char* typeName() const override { return "LayerSnowmanRiderHelp"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
