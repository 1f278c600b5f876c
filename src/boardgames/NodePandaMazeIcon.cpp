#include "src/boardgames/NodePandaMazeIcon.h"

#include "src/boardgames/PandaMazeLayer.h"

NodePandaMazeIcon::NodePandaMazeIcon() : NodeEventIcon(&PandaMazeLayer::getSecondsLeft, -1) {}

NodePandaMazeIcon* NodePandaMazeIcon::create()
{
    return eng::makeObject<NodePandaMazeIcon>();
}
