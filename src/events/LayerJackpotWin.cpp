#include "src/events/LayerJackpotWin.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/events/SceneJackpot.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
/// The count before the won ticket.
int ticketsBefore()
{
    return SceneJackpot::getTickets() - 1;
}
} // namespace

LayerJackpotWin* LayerJackpotWin::create()
{
    return eng::makeObject<LayerJackpotWin>();
}

bool LayerJackpotWin::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(1519));
    root->setName("JackpotWinRoot");
    addChild(root);
    root->runTimeline()->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root, 626);
    title_ = tableChild<eng::ui::Text>(group, 115);
    count_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    badge_ = tableChild<eng::Node>(group, 121);
    badgeText_ = tableChild<eng::ui::Text>(badge_, 254);
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // The won level's ticket, written with the won screen's other gains.
    SceneJackpot::addTickets(1);
    updateView();
    p_ = 0;
    scheduleUpdate();
    return true;
}

void LayerJackpotWin::onEnter()
{
    Node::onEnter();
    if (conversionPlanned_)
        return;
    conversionPlanned_ = true;
    // The level-won screen has placed the panel by now: lower when another row is above it.
    const bool rowAbove = positionY() < kTopY - 1.0f;
    runAction(eng::seq(eng::delay(conversionDelay(rowAbove)), eng::callFunc([this] { convertTickets(); })));
}

float LayerJackpotWin::conversionDelay(bool rowAbove)
{
    return 0.78333336f + 0.2f * (rowAbove ? 2.0f : 1.0f) + 0.9f;
}

void LayerJackpotWin::show(int shown, float percent)
{
    // After the conversion the count before the ticket reads -1 until the fill ends.
    count_->setText(std::to_string(std::max(shown, 0)) + "/5");
    const float pc = std::clamp(percent, 0.0f, 100.0f);
    bar_->setPercent(pc);
    marker_->setPositionX(pc / 100.0f * kBarLength);
}

void LayerJackpotWin::updateView()
{
    LangText::setLangStringById(title_, 319);
    badge_->setVisible(SceneJackpot::getFreeDrops() > 0);
    const int a = ticketsBefore();
    show(a, float(a) / 5.0f * 100.0f);
}

void LayerJackpotWin::update(float dt)
{
    p_ += dt * 0.5f;
    if (p_ > 1)
    {
        p_ = 1;
        unscheduleUpdate();
    }
    const int drops = SceneJackpot::getFreeDrops();
    badgeText_->setText(std::to_string(drops));
    badge_->setVisible(drops > 0);
    const int a = ticketsBefore();
    show(a + int(std::floor(p_)), (p_ + float(a)) / 5.0f * 100.0f);
}

void LayerJackpotWin::convertTickets()
{
    if (SceneJackpot::getTickets() < SceneJackpot::kTicketsPerDrop)
        return;
    // The free drop and the emptied ticket count in one batch: a stop between them would leave
    // five tickets for the map icon to convert a second time.
    eng::KeyValueStore::Batch batch;
    SceneJackpot::addFreeDrops(1);
    update(0);
    SceneJackpot::addTickets(-SceneJackpot::getTickets());
    if (!batch.commit())
        ENG_LOGE("jackpot: the five tickets' free drop could not be written");
}
