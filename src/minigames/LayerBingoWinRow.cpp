/*
 * Moves the tickets held in NodeBingoTicket::count into the event's total while the row is being
 * built, then only animates the change. The totals from before and after the move drive the bar,
 * the fraction and the ready mark, and showTexts switches to the later total when the bar is done.
 */
#include "src/minigames/LayerBingoWinRow.h"

#include "src/core/LangText.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/core/MiniGamePopup.h"
#include "src/minigames/NodeBingoTicket.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using Bingo = LayerPandaBingoEvent;

float percentOf(int tickets)
{
    // Progress within the current draw: at a cost of 100, 250 tickets give 50 percent and exactly
    // 200 give 0. The cost must not be zero.
    const int cost = Bingo::getTicketCost();
    return float(std::max(0, tickets) % cost) * 100.0f / float(cost);
}
} // namespace

LayerBingoWinRow* LayerBingoWinRow::create()
{
    return eng::makeObject<LayerBingoWinRow>();
}

bool LayerBingoWinRow::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(kLayout);
    root->setName(kRootName);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    LangText::setLangString(child<eng::ui::Text>(root, "title"), LangText::getText("hit_bingo.csv", 5));
    bar_ = child<eng::ui::ProgressBar>(root, "bar");
    marker_ = child<eng::Node>(root, "marker");
    progress_ = child<eng::ui::Text>(root, "progress");
    ready_ = child<eng::Node>(root, "ready");

    // The level's tickets reach the event here, once: the count is spent with them.
    before_ = Bingo::getTickets();
    Bingo::addTickets(NodeBingoTicket::count);
    NodeBingoTicket::count = 0;
    after_ = Bingo::getTickets();
    showTexts(before_);

    const int cost = Bingo::getTicketCost();
    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kBarWidth;
    run.from = percentOf(before_);
    run.to = percentOf(after_);
    // Wraps when the move crosses a multiple of the cost: at a cost of 100, going from 90 to 110
    // raises the whole draws from 0 to 1, and the bar ends at 10 percent, below its start.
    run.wrap = wrap_ = after_ / cost > before_ / cost;
    run.delay = 0.78333f;
    run.seconds = 1.0f;
    run.splitWrap(1.0f);
    run.done = [this] { showTexts(after_); };
    playRowProgress(this, std::move(run));
    return true;
}

void LayerBingoWinRow::showTexts(int tickets)
{
    const int cost = Bingo::getTicketCost();
    if (progress_)
        progress_->setText(std::to_string(std::max(0, tickets) % cost) + "/" + std::to_string(cost));
    // Tests the whole total, not the remainder, so a total equal to the cost shows 0 in the
    // fraction and still lights the mark.
    if (ready_)
        ready_->setVisible(tickets >= cost);
}
