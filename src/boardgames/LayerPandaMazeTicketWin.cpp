/*
 * Shows the tickets won in a level as a progress strip. init fills the labels, bar and marker from
 * the progress before the gain, then adds the level's tickets, reads the progress again and
 * animates from the old percentage to the new. The labels keep the old numbers until the
 * animation's callback runs refreshLabels. Because init itself books the tickets, one strip must
 * be made per won level; a second would add the same count again.
 */
#include "src/boardgames/LayerPandaMazeTicketWin.h"

#include "src/boardgames/NodePandaMazeTicket.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/MiniGamePopup.h"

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

/// Progress towards the next run in percent; a cost of 0 counts as 1.
float percentOf(const PandaMazeLayer::TicketProgress& p)
{
    // With 3 tickets left and a cost of 12 this gives 25; the casts keep the integer division from
    // cutting it to 0.
    return float(p.left) / float(std::max(p.cost, 1)) * 100.0f;
}

} // namespace

LayerPandaMazeTicketWin* LayerPandaMazeTicketWin::create()
{
    return eng::makeObject<LayerPandaMazeTicketWin>();
}

bool LayerPandaMazeTicketWin::init()
{
    if (!Node::init())
        return false;
    // The won screen places the strip: the layout is not shifted.
    root_ = eng::ui::LayoutLoader::load(getTableString(2095));
    root_->setName("PandaMazeTicketWinRoot");
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root_, 114);
    LangText::setLangString(tableChild<eng::ui::Text>(group, 115), LangText::getString("hit_panda_maze.csv", 14));
    progress_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    badge_ = tableChild<eng::Node>(group, 121);
    plays_ = eng::ui::child<eng::ui::Text>(badge_, "Text");
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // Before the level's tickets.
    const PandaMazeLayer::TicketProgress p0 = PandaMazeLayer::getTicketProgress();
    badge_->setVisible(PandaMazeLayer::hasEnoughTickets());
    plays_->setText(std::to_string(p0.plays));
    progress_->setText(std::to_string(p0.left) + "/" + std::to_string(std::max(p0.cost, 1)));
    before_ = percentOf(p0);
    bar_->setPercent(before_);
    // The marker follows the bar: at 25 percent it stands a quarter of the way along its travel.
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets, written with the won screen's other gains.
    PandaMazeLayer::addTickets(NodePandaMazeTicket::count);
    // Has to be read after addTickets, just as before_ had to be read ahead of it.
    after_ = percentOf(PandaMazeLayer::getTicketProgress());

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = 0.5f;
    run.wrap = before_ > after_; // a run completed on the way: up to full, then again from empty
    // A full bar counts as one second: going from 80 to 30 percent gives wrap, 0.2 s up to full
    // and 0.3 s from empty.
    run.firstSeconds = (100.0f - before_) / 100.0f;
    run.secondSeconds = after_ / 100.0f;
    run.done = [this] { refreshLabels(); };
    playRowProgress(this, std::move(run));
    return true;
}

// Leaves bar and marker alone, since the animation has already moved them.
void LayerPandaMazeTicketWin::refreshLabels()
{
    const PandaMazeLayer::TicketProgress p = PandaMazeLayer::getTicketProgress();
    badge_->setVisible(PandaMazeLayer::hasEnoughTickets());
    progress_->setText(std::to_string(p.left) + "/" + std::to_string(std::max(p.cost, 1)));
    plays_->setText(std::to_string(p.plays));
}
