/*
 * Shows that the building is finished; a tap starts the closing animation, waits a third of a
 * second, hands over to LayerPandaMazeCongrats and then removes this node.
 */
#include "src/boardgames/LayerPandaMazeFoundAll.h"

#include "src/boardgames/LayerPandaMazeCongrats.h"

#include "engine/actions/Actions.h"

LayerPandaMazeFoundAll* LayerPandaMazeFoundAll::create()
{
    return eng::makeObject<LayerPandaMazeFoundAll>();
}

bool LayerPandaMazeFoundAll::init()
{
    return Node::init() && build({2327, kRootName, 44, 30, 0, false, 3});
}

void LayerPandaMazeFoundAll::onTap()
{
    playClose();
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc([this] { handOver(LayerPandaMazeCongrats::create(), LayerPandaMazeCongrats::kNodeName); }),
                       eng::removeSelf()));
}
