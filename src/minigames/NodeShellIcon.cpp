/*
 * Shows the shell event on the map with a countdown in days and a badge that depends on the stored
 * tickets. init prepares the badge and the countdown, then updateView fills them from the event
 * layer and the key-value store. A tap adds the event's layer to the scene.
 */
#include "src/minigames/NodeShellIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerShellEvent.h"

#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"


NodeShellIcon::NodeShellIcon() : NodeEventIcon(&LayerShellEvent::getSecondsLeft, -1) {}

NodeShellIcon* NodeShellIcon::create()
{
    return eng::makeObject<NodeShellIcon>();
}

bool NodeShellIcon::init()
{
    // Made before the base init, the badge joins the tree only once that has succeeded.
    badge_ = eng::Node::create();
    badge_->setName(getTableString(121));
    badge_->setPosition(40, 40);
    if (!NodeEventIcon::init())
        return false;
    addChild(badge_, 1);
    applyCountdownTheme();
    updateView();
    return true;
}

void NodeShellIcon::updateView()
{
    const int left = LayerShellEvent::getSecondsLeft();
    // The icon stays visible at 0 seconds left and hides below that.
    setVisible(left >= 0);
    if (label())
        label()->setText(formatTimeDays(left));
    // A store without the key reads as 10, so a new player sees the badge; a stored 9 hides it.
    if (badge_)
        badge_->setVisible(eng::KeyValueStore::shared().getInt("shell_ticket", 10) > 9);
}

void NodeShellIcon::openEvent()
{
    // Without a scene from setScene, the layer goes to the scene now running.
    eng::Node* host = scene_ ? scene_ : eng::Stage::instance().runningScene();
    // The root name marks an open layer, so another tap adds no second one.
    if (!host || host->childByName(LayerShellEvent::kRootName))
        return;
    if (LayerShellEvent* layer = LayerShellEvent::create())
        host->addChild(layer, 1, LayerShellEvent::kRootName);
}
