#include "src/cardgame/SceneMain.h"

EnterLevelFromType SceneMain::fromType = EnterLevelFromType::Launch;

SceneMain* SceneMain::createScene()
{
    return eng::makeObject<SceneMain>();
}
