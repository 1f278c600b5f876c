#include "src/runner/LayerRunResult.h"

#include "src/core/GameEffects.h"
#include "src/core/UiTheme.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunNames.h"

#include "engine/ui/LayoutLoader.h"

LayerRunResult* LayerRunResult::create()
{
    return eng::makeObject<LayerRunResult>();
}

bool LayerRunResult::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_alo_ground");
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(run_names::name(run_names::kResultLayout));
    layout->setName("LayerRunResultRoot");
    layout->setPositionX(float(UiTheme::layoutOffsetX()));
    addChild(layout);
    layout->runTimeline()->play(0, 45, false);
    LayerMonkeyRunEvent::setLevelFinished(true);
    return true;
}
