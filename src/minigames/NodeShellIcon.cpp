#include "src/minigames/NodeShellIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerShellEvent.h"

#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

NodeShellIcon::NodeShellIcon() : NodeEventIcon(&LayerShellEvent::getSecondsLeft, -1) {}

NodeShellIcon* NodeShellIcon::create()
{
    return eng::makeObject<NodeShellIcon>();
}

bool NodeShellIcon::init()
{
    badge_ = eng::Node::create();
    badge_->setName(getTableString(121));
    badge_->setPosition(40, 40);
    if (!NodeEventIcon::init())
        return false;
    addChild(badge_, 1);
    const int theme = GameConfig::ui_theme;
    if (theme >= 1 && theme <= 6)
    {
        button()->loadTextureNormal(countdownImage(theme));
        label()->setTextColor({255, 255, 255});
    }
    updateView();
    return true;
}

std::string NodeShellIcon::countdownText(int seconds)
{
    const int s = std::max(seconds, 0);
    char text[48];
    if (s > 86399)
        std::snprintf(text, sizeof text, "%dd %02d:%02d:%02d", s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

void NodeShellIcon::updateView()
{
    const int left = LayerShellEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (label())
        label()->setText(countdownText(left));
    if (badge_)
        badge_->setVisible(eng::KeyValueStore::shared().getInt("shell_ticket", 10) > 9);
}

void NodeShellIcon::openEvent()
{
    eng::Node* host = scene_ ? scene_ : eng::Stage::instance().runningScene();
    if (!host || host->childByName(LayerShellEvent::kRootName))
        return;
    if (LayerShellEvent* layer = LayerShellEvent::create())
        host->addChild(layer, 1, LayerShellEvent::kRootName);
}
