#include "src/passes/LayerSnowmanRiderWin.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/minigames/MiniGamePopup.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/NodeSnowmanTicket.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

using E = LayerSnowmanRiderEvent;

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

/// The affordable rides with a next price of 0 read as 1, so the share never divides by 0.
E::Affordable affordable()
{
    E::Affordable a = E::getAffordableRides();
    if (a.nextCost <= 0)
        a.nextCost = 1;
    return a;
}

float percentOf(const E::Affordable& a)
{
    return a.leftover / a.nextCost * 100.0f;
}

std::string whole(float v)
{
    return std::to_string(int(v));
}

} // namespace

LayerSnowmanRiderWin* LayerSnowmanRiderWin::create()
{
    return eng::makeObject<LayerSnowmanRiderWin>();
}

bool LayerSnowmanRiderWin::init()
{
    if (!Node::init())
        return false;
    // The won screen places the strip: the layout is not shifted.
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    root_->setName("SnowmanRiderWinRoot");
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 275, false);
    eng::Node* group = at<eng::Node>(root_, 114);
    LangText::setLangStringById(at<eng::ui::Text>(group, 115), 609);
    progress_ = at<eng::ui::Text>(group, 117);
    bar_ = at<eng::ui::ProgressBar>(group, 119);
    badge_ = at<eng::Node>(group, 121);
    rides_ = eng::ui::child<eng::ui::Text>(badge_, "Text");
    marker_ = at<eng::Node>(at<eng::Node>(group, 123), 124);

    // Before the level's tickets.
    const E::Affordable a0 = affordable();
    badge_->setVisible(E::hasEnoughTickets());
    rides_->setText(whole(a0.rides));
    progress_->setText(whole(a0.leftover) + "/" + whole(a0.nextCost));
    before_ = percentOf(a0);
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets, written with the won screen's other gains.
    E::addTickets(NodeSnowmanTicket::count);
    after_ = percentOf(affordable());

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = 0.5f;
    run.wrap = before_ > after_; // a ride became affordable on the way: up to full, then from empty
    run.firstSeconds = (100.0f - before_) / 100.0f;
    run.secondSeconds = after_ / 100.0f;
    run.done = [this] { refreshLabels(); };
    playRowProgress(this, std::move(run));
    return true;
}

void LayerSnowmanRiderWin::refreshLabels()
{
    const E::Affordable a = affordable();
    badge_->setVisible(E::hasEnoughTickets());
    progress_->setText(whole(a.leftover) + "/" + whole(a.nextCost));
    rides_->setText(whole(a.rides));
}
