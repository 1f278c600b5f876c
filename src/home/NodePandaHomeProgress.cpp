/*
 * Credits the won level's tickets to the panda home event and animates a bar and marker from empty
 * to the new progress. init() shows the counts from before the credit, then the counts after it
 * once the bar has filled. NodePandaHomeTicket::credited, shared with the level's counter, keeps a
 * rebuilt strip from paying again.
 */
#include "src/home/NodePandaHomeProgress.h"

#include "src/core/LangText.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/NodePandaHomeTicket.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

NodePandaHomeProgress* NodePandaHomeProgress::create()
{
    return eng::makeObject<NodePandaHomeProgress>();
}

bool NodePandaHomeProgress::init()
{
    using P = LayerPandaHome;
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    root_->setName("PandaHomeProgressRoot");
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root_, 114);
    LangText::setLangStringById(tableChild<eng::ui::Text>(group, 115), 639);
    progress_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    countNode_ = tableChild<eng::Node>(group, 121);
    countLabel_ = eng::ui::child<eng::ui::Text>(countNode_, "Text");
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // The level's tickets reach the event once per won level: a strip built again for the same
    // win starts from the count before them without adding them twice.
    int tickets = P::getTickets();
    // tickets was read before the credit. With 7 held and 5 won, the first strip starts from 7 and
    // leaves 12; a second strip reads 12, takes off 5 and starts from 7 again. The floor of 0
    // covers a balance that is by then smaller than the count.
    if (!NodePandaHomeTicket::credited)
    {
        P::addTickets(NodePandaHomeTicket::count);
        NodePandaHomeTicket::credited = true;
    }
    else
        tickets = std::max(tickets - NodePandaHomeTicket::count, 0);
    const int cost = P::getOpenCost();
    showCounts(tickets / cost, 1, cost, tickets >= cost);
    bar_->setPercent(0);
    marker_->setPositionX(0);

    const P::OpenCapacity after = P::getOpenCapacity();
    // A cost of 0 is taken as 1 to keep the division valid. With current 3 and cost 4 the target
    // is 75 percent, which puts the marker at 166.5 of its 222 points.
    const int z = after.cost == 0 ? 1 : after.cost;
    target_ = 100.0f * float(after.current) / float(z);
    const float y = marker_->positionY();
    // The callback holds a counted reference, so the strip is still there when the fill ends.
    eng::Ptr<NodePandaHomeProgress> self(this);
    marker_->runAction(eng::seq(eng::delay(0.5f), eng::moveTo(1.0f, {target_ / 100.0f * kMarkerTravel, y})));
    bar_->runAction(eng::seq(eng::delay(0.5f), eng::ui::fillTo(1.0f, target_),
                             eng::callFunc(
                                 [self]
                                 {
                                     // Read again when the fill ends, so the text shows the
                                     // capacity of that moment.
                                     const P::OpenCapacity now = P::getOpenCapacity();
                                     self->showCounts(now.opens, now.current, now.cost, P::hasEnoughTickets());
                                 })));
    return true;
}

void NodePandaHomeProgress::showCounts(int opens, int current, int cost, bool enough)
{
    countNode_->setVisible(enough);
    countLabel_->setText(std::to_string(opens));
    progress_->setText(std::to_string(current) + "/" + std::to_string(cost == 0 ? 1 : cost));
}
