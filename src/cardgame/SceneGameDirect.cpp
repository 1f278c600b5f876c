#include "src/cardgame/SceneGameDirect.h"

SceneGameDirect* SceneGameDirect::createScene()
{
    return eng::makeObject<SceneGameDirect>();
}
