#include "src/runner/LayerRunRevive.h"

#include "src/core/GameEffects.h"
#include "src/core/UiTheme.h"
#include "src/runner/RunNames.h"

#include "engine/ui/LayoutLoader.h"

LayerRunRevive* LayerRunRevive::create()
{
    return eng::makeObject<LayerRunRevive>();
}

bool LayerRunRevive::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(run_names::name(run_names::kReviveLayout));
    layout->setName("LayerRunReviveRoot");
    layout->setPositionX(float(UiTheme::layoutOffsetX()));
    addChild(layout);
    layout->runTimeline()->play(0, 60, false);
    return true;
}
