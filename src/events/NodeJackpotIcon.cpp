#include "src/events/NodeJackpotIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/events/SceneJackpot.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"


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
    applyCountdownTheme();
    badgeText_ = addBadge(badge_, getTableString(1540));
    updateView();
    return true;
}

std::string NodeJackpotIcon::formatCountdown(int seconds)
{
    return formatTimeDays(seconds);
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
