/*
 * Moves the tickets won in a level into a wheel event and plays the gain as a row counting towards
 * ten. The row is written once for two events: event_ supplies the functions for reading and
 * adding tickets, the level's counter and the title, and chooseRun() lets each wheel decide how
 * the bar moves. init() books the tickets first and animates afterwards, so an interrupted
 * animation loses nothing. showTexts() sets the resting state before and after the run.
 */
#include "src/minigames/LayerWheelWinRow.h"

#include "src/core/LangText.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/core/MiniGamePopup.h"
#include "src/minigames/NodeRouletteTicket.h"
#include "src/minigames/NodeWishWheelTicket.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr const char* kLayout = "wheel_events/wheel_win_row.csb";
// Used for the bar and for the label, so that both start together.
constexpr float kDelay = 0.78333f;
constexpr int kTicks = 20;
} // namespace

bool LayerWheelWinRow::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(kLayout);
    root->setName(event_.rootName);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    std::string title = LangText::getText(event_.textFile, event_.textId);
    LangText::setLangString(child<eng::ui::Text>(root, "title"), title);
    bar_ = child<eng::ui::ProgressBar>(root, "bar");
    marker_ = child<eng::Node>(root, "marker");
    label_ = child<eng::ui::Text>(root, "progress");
    badge_ = child<eng::Node>(root, "badge");
    badgeText_ = child<eng::ui::Text>(badge_, "Text");

    // The level's tickets reach the event here, once: the count is spent with them.
    const int gained = std::max(0, *event_.levelCount);
    // Read before the tickets are added, since the animation starts from the old count. The
    // counter is set to 0 after the booking, so a second row would add nothing.
    before_ = event_.tickets();
    event_.addTickets(gained);
    *event_.levelCount = 0;
    after_ = event_.tickets();
    showTexts(before_);

    // Remainders of ten as percentages: going from 7 to 12 tickets gives h = 70 and v = 20, a bar
    // that has to pass the full ten.
    const int h = before_ % 10 * 10, v = after_ % 10 * 10;
    run_ = chooseRun(gained, before_ % 10, after_ % 10);
    if (run_ == Run::None)
    {
        // No movement is needed, but the badge may still have a new count of tens to show.
        showTexts(after_);
        return true;
    }
    RowProgress progress;
    progress.bar = bar_;
    progress.marker = marker_;
    progress.width = kBarWidth;
    progress.from = float(h);
    progress.to = float(v);
    progress.wrap = run_ == Run::Wrap;
    progress.delay = kDelay;
    progress.seconds = 1.0f;
    progress.splitWrap(1.0f);
    // The final state comes from the real count, so after a wrap the label changes from 10/10 to
    // the new remainder and the badge takes the new tens.
    progress.done = [this] { showTexts(after_); };
    playRowProgress(this, std::move(progress));

    // The label counts in 20 ticks of 1/21 s, to the new remainder or, wrapping, up to a full ten.
    const int to = run_ == Run::Wrap ? 100 : v;
    // Shared on the heap because the callback runs after init() has returned and all repeats must
    // advance the same counter.
    auto tick = std::make_shared<int>(0);
    runAction(eng::seq(eng::delay(kDelay), eng::repeat(eng::seq(eng::callFunc(
                                                                    [this, tick, h, to]
                                                                    {
                                                                        ++*tick;
                                                                        // Multiplying before dividing keeps the steps in
                                                                        // whole numbers: from 30 to 50, tick 10 gives 30 +
                                                                        // 20 * 10 / 20 = 40, shown as 4/10. On a wrap the
                                                                        // last tick reaches 100, shown as 10/10.
                                                                        const int shown =
                                                                            (h + (to - h) * *tick / kTicks) / 10;
                                                                        label_->setText(std::to_string(shown) + "/10");
                                                                    }),
                                                                eng::delay(1.0f / 21.0f)),
                                                       kTicks)));
    return true;
}

// For 23 tickets the label reads 3/10, the bar stands at 30 percent, the marker at 3 * 10 * 2.22 =
// 66.6 and the badge shows 2. Below ten the badge is hidden; a negative count is treated as 0.
void LayerWheelWinRow::showTexts(int tickets)
{
    const int t = std::max(0, tickets);
    label_->setText(std::to_string(t % 10) + "/10");
    bar_->setPercent(float(t % 10 * 10));
    marker_->setPositionX(float(t % 10) * 10.0f * 2.22f);
    badge_->setVisible(t >= 10);
    badgeText_->setText(std::to_string(t / 10));
}

// --- the two wheels ------------------------------------------------------------------------------

LayerSuperRouletteWinRow::LayerSuperRouletteWinRow()
    : LayerWheelWinRow({&LayerSuperRoulette::ticket, &LayerSuperRoulette::addTickets, &NodeRouletteTicket::count,
                        LayerSuperRoulette::kTexts, 1, "SuperRouletteWinRowRoot"})
{
}

LayerSuperRouletteWinRow* LayerSuperRouletteWinRow::create()
{
    return eng::makeObject<LayerSuperRouletteWinRow>();
}

// before and after are remainders of ten, so they alone cannot show a large gain: 12 tickets turn
// 3 into 5 although a ten was passed. The test on gained sends that case to Wrap.
LayerWheelWinRow::Run LayerSuperRouletteWinRow::chooseRun(int gained, int before, int after) const
{
    return gained <= 9 && after > before ? Run::Plain : Run::Wrap;
}

LayerWishWheelWinRow::LayerWishWheelWinRow()
    : LayerWheelWinRow({&LayerWishWheelEvent::ticket, &LayerWishWheelEvent::addTickets, &NodeWishWheelTicket::count,
                        "hit_sales.csv", 13, "WishWheelWinRowRoot"})
{
}

LayerWishWheelWinRow* LayerWishWheelWinRow::create()
{
    return eng::makeObject<LayerWishWheelWinRow>();
}

// Compares the remainders alone and ignores the gain: 3 to 5 runs plainly, 7 to 2 wraps, and equal
// remainders leave the bar still.
LayerWheelWinRow::Run LayerWishWheelWinRow::chooseRun(int, int before, int after) const
{
    if (after > before)
        return Run::Plain;
    return after < before ? Run::Wrap : Run::None;
}
