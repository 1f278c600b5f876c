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
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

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
    using eng::ui::child;
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline()->play(0, 0, false);
    auto* plate = child<eng::ui::Image>(button(), getTableString(kButtonPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, getTableString(kCountdownEntry)));
    badge_ = child<eng::Node>(button(), getTableString(kBadgeEntry));
    badgeText_ = child<eng::ui::Text>(badge_, getTableString(kBadgeLabelEntry));
    updateView();
    return true;
}

std::string NodeJackpotIcon::formatCountdown(int seconds)
{
    return formatTimeDays(seconds);
}

void NodeJackpotIcon::updateView()
{
    NodeEventIcon::updateView();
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
