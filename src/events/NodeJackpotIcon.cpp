#include "src/events/NodeJackpotIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/events/SceneJackpot.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

NodeJackpotIcon::NodeJackpotIcon() : NodeEventIcon(&SceneJackpot::getSecondsLeft, -1) {}

NodeJackpotIcon* NodeJackpotIcon::create()
{
    return eng::makeObject<NodeJackpotIcon>();
}

bool NodeJackpotIcon::init()
{
    // Five tickets left unconverted (a level-won screen closed before its conversion) become
    // the free drop they earned.
    auto& store = eng::KeyValueStore::shared();
    if (store.getInt("jackpot_ticket", 0) > 4)
    {
        eng::KeyValueStore::Batch batch;
        SceneJackpot::addFreeDrops(1);
        store.setInt("jackpot_ticket", 0);
        if (!batch.commit())
            ENG_LOGE("jackpot icon: the tickets' free drop could not be written");
    }
    if (!NodeEventIcon::init())
        return false;
    const int theme = GameConfig::ui_theme;
    if (theme >= 1 && theme <= 6)
    {
        button()->loadTextureNormal(countdownImage(theme));
        label()->setTextColor({255, 255, 255});
    }
    badgeText_ = addBadge(badge_, getTableString(1540));
    updateView();
    return true;
}

std::string NodeJackpotIcon::formatCountdown(int seconds)
{
    const int s = std::max(seconds, 0);
    char text[48];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%dd %02d:%02d:%02d", s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

void NodeJackpotIcon::updateView()
{
    const int left = SceneJackpot::getSecondsLeft();
    setVisible(left >= 0);
    if (label())
        label()->setText(formatCountdown(left));
    if (!badge_)
        return;
    const int drops = SceneJackpot::getFreeDrops();
    badge_->setVisible(drops > 0);
    LangText::setLangString(badgeText_, std::to_string(drops));
}

void NodeJackpotIcon::openEvent()
{
    if (eng::Stage::instance().isInTransition())
        return;
    eng::Stage::instance().replaceScene(SceneJackpot::createScene(), 0.6f);
}
