#include "src/hub/RegisterFeatures.h"

#include "src/core/MapScene.h"
#include "src/hub/SceneMain.h"

void registerFeatures()
{
    MapScene::plugIn({[]() -> MapScene* { return SceneMain::createScene(); }, &SceneMain::layerNameEntry});
}
