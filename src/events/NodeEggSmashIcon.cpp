#include "src/events/NodeEggSmashIcon.h"

#include "src/cardgame/SceneMain.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"

#include "engine/scene/Stage.h"

#include <string>

NodeEggSmashIcon::NodeEggSmashIcon() : NodeEventIcon(&LayerEggSmash::getSecondsLeft, -1) {}

NodeEggSmashIcon* NodeEggSmashIcon::create()
{
    return eng::makeObject<NodeEggSmashIcon>();
}

void NodeEggSmashIcon::openEvent()
{
    eng::Node* scene = SceneMain::instance;
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    const std::string name = getTableString(LayerEggSmash::kNameEntry);
    if (!scene || scene->childByName(name))
        return;
    if (LayerEggSmash* board = LayerEggSmash::create())
        scene->addChild(board, 0, name);
}
