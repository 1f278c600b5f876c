/*
 * Builds a popup from one set of numbers and, on a tap, plays its closing and shuts the build
 * screen a third of a second later.
 */
#include "src/boardgames/LayerPandaMazeStart.h"

#include "src/boardgames/LayerPandaMazeBuild.h"

#include "engine/actions/Actions.h"

LayerPandaMazeStart* LayerPandaMazeStart::create()
{
    return eng::makeObject<LayerPandaMazeStart>();
}

bool LayerPandaMazeStart::init()
{
    return Node::init() && build({2348, kRootName, 14, 32, 2, true, 144});
}

void LayerPandaMazeStart::onTap()
{
    playClose();
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        // Captures this, so the callback has to come before
                                                        // removeSelf in the sequence.
                                                        if (LayerPandaMazeBuild* screen = findBuild())
                                                            screen->close();
                                                    }),
                       eng::removeSelf()));
}
