/*
 * Holds the map scene's shared entry state and announces popup requests.
 */
#include "src/cardgame/SceneMain.h"

#include "engine/scene/Notifications.h"

EnterLevelFromType SceneMain::fromType = EnterLevelFromType::Launch;
ELayers SceneMain::layerToShow = -1;

SceneMain *SceneMain::createScene() { return eng::makeObject<SceneMain>(); }

void SceneMain::showStartPopup(ELayers n) {
  // Stored before the post, so that whoever handles the notification can read the new number.
  layerToShow = n;
  eng::Notifications::instance().post(kShowLayerNotification);
}
