#include "src/events/LayerEggSmashWin.h"

#include "src/events/LayerEggSmash.h"
#include "src/events/NodeEggSmashTicket.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/minigames/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

/// Progress towards the next run in percent; a cost of 0 counts as 1.
float percentOf(const LayerEggSmash::SmashProgress& p)
{
    return p.leftOver / (p.nextCost > 0 ? p.nextCost : 1.0f) * 100.0f;
}

std::string whole(float v)
{
    return std::to_string(int(v));
}

} // namespace

LayerEggSmashWin* LayerEggSmashWin::create()
{
    return eng::makeObject<LayerEggSmashWin>();
}

bool LayerEggSmashWin::init()
{
    if (!Node::init())
        return false;
    // The won screen places the strip: the layout is not shifted.
    root_ = eng::ui::LayoutLoader::load(getTableString(964));
    root_->setName("EggSmashWinRoot");
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 275, false);
    eng::Node* group = at<eng::Node>(root_, 114);
    LangText::setLangString(at<eng::ui::Text>(group, 115), LangText::getStringById(684));
    progress_ = at<eng::ui::Text>(group, 117);
    bar_ = at<eng::ui::ProgressBar>(group, 119);
    badge_ = at<eng::Node>(group, 121);
    plays_ = eng::ui::child<eng::ui::Text>(badge_, "Text");
    marker_ = at<eng::Node>(at<eng::Node>(group, 123), 124);

    // Before the level's tickets.
    const LayerEggSmash::SmashProgress p0 = LayerEggSmash::getSmashProgress();
    badge_->setVisible(LayerEggSmash::hasEnoughTickets());
    plays_->setText(whole(p0.smashes));
    progress_->setText(whole(p0.leftOver) + "/" + whole(p0.nextCost > 0 ? p0.nextCost : 1.0f));
    before_ = percentOf(p0);
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets, written with the won screen's other gains.
    LayerEggSmash::addTickets(NodeEggSmashTicket::count);
    after_ = percentOf(LayerEggSmash::getSmashProgress());

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = 0.5f;
    run.wrap = before_ > after_; // a run completed on the way: up to full, then again from empty
    run.firstSeconds = (100.0f - before_) / 100.0f;
    run.secondSeconds = after_ / 100.0f;
    run.done = [this] { refreshLabels(); };
    playRowProgress(this, std::move(run));
    return true;
}

void LayerEggSmashWin::refreshLabels()
{
    const LayerEggSmash::SmashProgress p = LayerEggSmash::getSmashProgress();
    badge_->setVisible(LayerEggSmash::hasEnoughTickets());
    progress_->setText(whole(p.leftOver) + "/" + whole(p.nextCost > 0 ? p.nextCost : 1.0f));
    plays_->setText(whole(p.smashes));
}
