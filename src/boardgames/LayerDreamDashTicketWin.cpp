/*
 * Animates a ticket gain whose two ends are measured in init() on either side of the call that
 * adds the tickets. The labels and the badge first show the old state, and playRowProgress() moves
 * the bar and its marker together. Only when that run is done does refreshLabels() read the counts
 * again and show the new state.
 */
#include "src/boardgames/LayerDreamDashTicketWin.h"

#include "src/boardgames/DreamDashLayer.h"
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

/// Dice the strip shows: those in hand and those the tickets will become.
int diceShown(int tickets)
{
    // Each full dozen of tickets counts as three dice, and the rest count for nothing yet: 25
    // tickets add 3 * 2 = 6. Negative counts are taken as 0.
    return DreamDashLayer::getDiceCount() + 3 * (std::max(tickets, 0) / 12);
}

} // namespace

LayerDreamDashTicketWin* LayerDreamDashTicketWin::create()
{
    return eng::makeObject<LayerDreamDashTicketWin>();
}

bool LayerDreamDashTicketWin::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(2487));
    root->setName("DreamDashTicketWinRoot");
    addChild(root);
    root->runTimeline()->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root, 626);
    eng::ui::Text* title = tableChild<eng::ui::Text>(group, 115);
    progress_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    badge_ = tableChild<eng::Node>(group, 121);
    badgeText_ = tableChild<eng::ui::Text>(badge_, 254);
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // Must be read before addTickets() below, or the bar would start from the new share.
    const int t0 = std::max(DreamDashLayer::getTickets(), 0);
    badge_->setVisible(diceShown(t0) > 0);
    badgeText_->setText(std::to_string(diceShown(t0)));
    progress_->setText(std::to_string(t0 % 12) + "/12");
    // The share of the current dozen in percent: 22 tickets leave 10, so 83.3.
    before_ = float(t0 % 12) / 12.0f * 100.0f;
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets, written with the won screen's other gains.
    DreamDashLayer::addTickets(startCount);
    const int t1 = std::max(DreamDashLayer::getTickets(), 0);
    after_ = float(t1 % 12) / 12.0f * 100.0f;

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = kStartDelay;
    // From 10 tickets to 13 the share drops from 83.3 to 8.3, which is how a completed dozen is
    // recognised here.
    run.wrap = before_ > after_; // a run completed on the way: up to full, then again from empty
    run.splitWrap(1.0f);
    // The old labels stay up until the bar arrives, so the numbers do not run ahead of it.
    run.done = [this] { refreshLabels(); };
    playRowProgress(this, std::move(run));
    LangText::setLangStringById(title, 553);
    return true;
}

void LayerDreamDashTicketWin::refreshLabels()
{
    const int t = std::max(DreamDashLayer::getTickets(), 0);
    badge_->setVisible(DreamDashLayer::getDiceCount() + t / 12 > 0);
    progress_->setText(std::to_string(t % 12) + "/12");
    badgeText_->setText(std::to_string(diceShown(t)));
}
