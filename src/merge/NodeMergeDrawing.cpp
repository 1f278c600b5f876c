/*
 * Credits the level's merge tickets to the stored total and runs a bar and its marker from the old
 * share of a chest to the new one. The whole sequence is set up in init: it credits the tickets
 * unless the shared NodeMergeTicket::credited flag is set, shows the old figures, then queues
 * actions that end by showing the new ones. The bar works with percentages inside one chest, while
 * the texts are worked out from ticket totals.
 */
#include "src/merge/NodeMergeDrawing.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/NodeMergeTicket.h"

#include "engine/actions/Actions.h"
#include "engine/ui/FillTo.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
constexpr int kPerChest = ItemMergeChest::kTicketsPerChest;

// With 15 tickets to a chest, 20 tickets leave 5 and give 33.3, while 30 give 0: a just completed
// chest shows as an empty bar.
float percentOf(int tickets)
{
    return float(tickets % kPerChest) / float(kPerChest) * 100.0f;
}
} // namespace

NodeMergeDrawing* NodeMergeDrawing::create()
{
    return eng::makeObject<NodeMergeDrawing>();
}

bool NodeMergeDrawing::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(6855));
    root_->setName("MergeDrawingRoot");
    addChild(root_);
    timeline_ = root_->runTimeline();
    if (timeline_)
        timeline_->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root_, 114);
    title_ = tableChild<eng::ui::Text>(group, 115);
    updateText();
    progress_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    badge_ = tableChild<eng::Node>(group, 121);
    badgeText_ = eng::ui::child<eng::ui::Text>(badge_, "Text");
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // The level's tickets are written once per won level; a panel built again shows the same
    // step without adding them twice.
    int before = ItemMergeChest::getTickets();
    // Once credited, the stored total already holds the level's tickets, so the old total is
    // worked back: 20 stored with 6 collected gives 14.
    if (!NodeMergeTicket::credited)
    {
        ItemMergeChest::addTickets(NodeMergeTicket::count);
        NodeMergeTicket::credited = true;
    }
    else
        before = std::max(0, before - NodeMergeTicket::count);
    const int after = ItemMergeChest::getTickets();

    refreshTexts(before);
    before_ = percentOf(before);
    after_ = percentOf(after);
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    const float y = marker_->positionY();
    const float endX = after_ / 100.0f * kMarkerTravel;
    const float wait = 0.7833f;
    // The queued callbacks hold a counted pointer, so the panel stays alive for as long as they
    // can still run.
    eng::Ptr<NodeMergeDrawing> self(this);
    const auto refresh = eng::callFunc([self, after] { self->refreshTexts(after); });
    if (after_ > before_)
    {
        marker_->runAction(eng::seq(eng::delay(wait), eng::moveTo(1.0f, {endX, y})));
        bar_->runAction(eng::seq(eng::delay(wait), eng::ui::fillTo(1.0f, after_), refresh));
    }
    else if (after_ < before_)
    {
        // A chest was completed: the bar runs to the end, starts again and fills to the new share.
        const float up = (100.0f - before_) / 100.0f;
        // Both legs move at 100 percent a second: going from 14 to 20 tickets takes about 0.07 s
        // up to the end and 0.33 s for the refill.
        const float again = after_ / 100.0f;
        marker_->runAction(eng::seq(eng::delay(wait), eng::moveTo(up, {kMarkerTravel, y}), eng::place({0, y}),
                                    eng::moveTo(again, {endX, y})));
        bar_->runAction(eng::seq(eng::delay(wait), eng::ui::fillTo(up, 100.0f),
                                 eng::callFunc([self] { self->bar_->setPercent(0); }), eng::ui::fillTo(again, after_),
                                 refresh));
    }
    else if (after != before)
        runAction(eng::seq(eng::delay(wait), refresh));
    return true;
}

void NodeMergeDrawing::refreshTexts(int tickets)
{
    // Full chests still held as tickets count too: 32 tickets and a stored count of 1 show 3 on
    // the badge and 2/15 as progress.
    const int chests = ItemMergeChest::count(0) + tickets / kPerChest;
    badge_->setVisible(chests > 0);
    badgeText_->setText(std::to_string(chests));
    progress_->setText(std::to_string(tickets % kPerChest) + "/" + std::to_string(kPerChest));
}

void NodeMergeDrawing::show()
{
    setVisible(true);
    if (timeline_)
        timeline_->play(0, 35, false);
}

void NodeMergeDrawing::updateText()
{
    if (title_ != nullptr)
        LangText::setLangString(title_, LangText::getStringById(389));
}
