/*
 * Ends the chain for a finished building: a tap flies the coins, closes the popup, puts the build
 * screen back on the current build index and hands over to LayerPandaMazeStart. These steps run as
 * one sequence, with removeSelf() last because the callbacks before it still use this popup.
 */
#include "src/boardgames/LayerPandaMazeCongrats.h"

#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/boardgames/LayerPandaMazeStart.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Lookup.h"

LayerPandaMazeCongrats* LayerPandaMazeCongrats::create()
{
    return eng::makeObject<LayerPandaMazeCongrats>();
}

bool LayerPandaMazeCongrats::init()
{
    if (!Node::init() || !build({2338, kRootName, 45, 31, 0, false, 144}))
        return false;
    eng::Node* light = eng::ui::child<eng::Node>(parts_.panel, "light");
    // After half a second the light turns without end, one full circle every 6 s.
    light->runAction(eng::seq(eng::delay(0.5f), eng::repeatForever(eng::rotateBy(6.0f, 360.0f))));
    return true;
}

void LayerPandaMazeCongrats::onTap()
{
    // The coins were paid with the last part; they fly in here.
    LayerPandaMazeBuild* build = findBuild();
    NodeCoins::showPaidEffect(parent() ? parent() : this, {float(UiTheme::layoutOffsetX()) + 650.0f, 355.0f}, {50, 680},
                              LayerPandaMazeBuild::kBuildingCoins, build ? &build->heldCoins() : nullptr);
    runAction(eng::seq(eng::delay(0.5f), eng::callFunc([this] { playClose(); }), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (LayerPandaMazeBuild* screen = findBuild())
                               {
                                   // Reloaded before updateView() so that the screen draws the new
                                   // count. The screen is looked up again because time has passed
                                   // since the tap.
                                   LayerPandaMazeBuild::buildIndex = PandaMazeLayer::getBuildIndex();
                                   screen->updateView();
                               }
                               handOver(LayerPandaMazeStart::create(), LayerPandaMazeStart::kNodeName);
                           }),
                       eng::removeSelf()));
}
