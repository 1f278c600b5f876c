#pragma once
// The egg smash help page: three texts and a close button.

#include "src/core/PopupLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerEggSmashHelp : public eng::Node
{
public:
    static LayerEggSmashHelp* create();
    const char* typeName() const override { return "LayerEggSmashHelp"; }
    bool init() override;
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
