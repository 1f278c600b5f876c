#include "src/runner/LayerRunHud.h"

#include "src/core/UiTheme.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/RunNames.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

LayerRunHud* LayerRunHud::create()
{
    return eng::makeObject<LayerRunHud>();
}

bool LayerRunHud::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(run_names::name(run_names::kHudLayout));
    layout->setName("LayerRunHudRoot");
    layout->setPositionX(float(UiTheme::layoutOffsetX()));
    addChild(layout);
    bar_ = eng::ui::child<eng::ui::ProgressBar>(layout, "ProgressBar");
    marker_ = eng::ui::child<eng::Node>(layout, "ProgressMarker");
    bananas_ = eng::ui::child<eng::ui::Text>(layout, "BananaText");
    updateView();
    scheduleUpdate();
    return true;
}

void LayerRunHud::updateView()
{
    const float progress = LayerRunWorld::progress;
    if (bar_)
        bar_->setPercent(progress * 100);
    if (marker_)
        marker_->setPositionX(progress * 196 + 12.7f);
    if (bananas_)
        bananas_->setText("x" + std::to_string(bananaCount));
}
