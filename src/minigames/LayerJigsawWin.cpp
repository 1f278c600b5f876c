/*
 * Banks the stars of a won level as jigsaw tickets and animates the gain. init() adds the tickets
 * straight away, so before_ and after_ are settled before anything moves. The bar and the number
 * label then run side by side, both after 0.78333 seconds, and both end in showTexts(after_).
 */
#include "src/minigames/LayerJigsawWin.h"

#include "src/core/LangText.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
using Jigsaw = LayerJigsawEvent;

// Fill of the current turn only: at ten tickets a turn, 23 tickets give 30 percent. A negative
// count reads as zero.
float percentOf(int tickets)
{
    return float(std::max(0, tickets) % Jigsaw::kTicketsPerTurn) * 100.0f / float(Jigsaw::kTicketsPerTurn);
}
} // namespace

LayerJigsawWin* LayerJigsawWin::create()
{
    return eng::makeObject<LayerJigsawWin>();
}

bool LayerJigsawWin::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    root->setName(kRootName);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    LangText::setLangString(child<eng::ui::Text>(root, "title"), LangText::getText("hit_flower_sale.csv", 6));
    bar_ = child<eng::ui::ProgressBar>(root, "bar");
    marker_ = child<eng::Node>(root, "marker");
    progress_ = child<eng::ui::Text>(root, "progress");
    badge_ = child<eng::Node>(root, "badge");
    badgeText_ = child<eng::ui::Text>(badge_, "Text");

    // The level's stars reach the event here, in the level-won screen's batch.
    before_ = Jigsaw::getTickets();
    // before_ has to be read ahead of this call and after_ behind it.
    Jigsaw::addTickets(LevelStarProgress::getStarsCount());
    after_ = Jigsaw::getTickets();
    showTexts(before_);

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kBarWidth;
    run.from = percentOf(before_);
    run.to = percentOf(after_);
    // An end below the start means a turn was completed: 7 to 12 tickets goes from 70 to 20
    // percent.
    run.wrap = wrap_ = run.to < run.from;
    run.delay = 0.78333f;
    run.seconds = 1.0f;
    run.splitWrap(1.0f);
    run.done = [this] { showTexts(after_); };
    playRowProgress(this, std::move(run));

    // The label counts up in 20 steps of 1/21 s, through "10/10" where a ten is completed.
    if (after_ != before_)
    {
        auto step = std::make_shared<int>(0);
        scheduleOnce(
            [this, step](float)
            {
                schedule(
                    [this, step](float)
                    {
                        const int i = ++*step;
                        const int v = before_ + (after_ - before_) * i / 20;
                        // From 7 to 12, step 12 gives v = 10 and shows 10, step 16 gives 11 and
                        // shows 1, step 20 gives 12 and shows 2. A start at 10 shows 0 until v has
                        // passed before_.
                        const int shown = v > before_ ? v - 10 * ((v - 1) / 10) : v % 10;
                        if (progress_)
                            progress_->setText(std::to_string(shown) + "/10");
                        if (i >= 20)
                        {
                            unschedule("count_up");
                            showTexts(after_);
                        }
                    },
                    1.0f / 21.0f, "count_up");
            },
            0.78333f, "count_up_start");
    }
    return true;
}

// The badge adds the full turns still held as tickets to the dice owned: 23 tickets and 2 dice
// show 4, with 3/10 as progress.
void LayerJigsawWin::showTexts(int tickets)
{
    const int t = std::max(0, tickets);
    const int dice = t / Jigsaw::kTicketsPerTurn + Jigsaw::getDice();
    if (badgeText_)
        badgeText_->setText(std::to_string(dice));
    if (badge_)
        badge_->setVisible(dice > 0);
    if (progress_)
        progress_->setText(std::to_string(t % Jigsaw::kTicketsPerTurn) + "/" + std::to_string(Jigsaw::kTicketsPerTurn));
}
