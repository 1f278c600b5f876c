/*
 * Forwards scene creation and popup naming through function pointers that plugIn copies into one
 * file-wide table, and passes the entry type and popup number along in statics. Until plugIn has
 * run, createScene yields null and layerNameEntry 0.
 */
#include "src/core/MapScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"

namespace
{

MapScene::Hub hub_;

} // namespace

MapScene* MapScene::instance = nullptr;
EnterLevelFromType MapScene::fromType = EnterLevelFromType::Launch;
ELayers MapScene::layerToShow = -1;

void MapScene::plugIn(const Hub& hub)
{
    hub_ = hub;
}

MapScene* MapScene::createScene()
{
    if (hub_.createScene == nullptr)
    {
        ENG_LOGW("main map: no map scene is plugged in");
        return nullptr;
    }
    return hub_.createScene();
}

void MapScene::returnToMap(EnterLevelFromType t)
{
    // Written before the scene is built, so its construction can already read the new value.
    fromType = t;
    if (MapScene* scene = createScene())
        eng::Stage::instance().replaceScene(scene, 0.6f);
}

void MapScene::showStartPopup(ELayers n)
{
    layerToShow = n;
    eng::Notifications::instance().post(kShowLayerNotification);
}

int MapScene::layerNameEntry(ELayers n)
{
    return hub_.layerNameEntry != nullptr ? hub_.layerNameEntry(n) : 0;
}

MapScene::~MapScene()
{
    // A replacement scene can register before the old one is destroyed, so only the current holder
    // clears the pointer.
    if (instance == this)
        instance = nullptr;
}
