/*
 * Shows how the tickets won in a level move the sale's ticket bar. Everything happens in init: it
 * displays the old ticket count, banks the new tickets, and compares the two counts to decide
 * whether the bar runs straight to its end or first fills up and starts again. The label is
 * animated here by a chain of timed callbacks, while the bar and its pointer are handed to
 * playRowProgress. Both use the same start delay, and the final texts are set when the bar's run
 * is done.
 */
#include "src/events/LayerTreasureExpressWin.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/NodeTreasureExpressTicket.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
// Shared by the label's steps and the bar's run so that both set off together.
constexpr float kStartDelay = 0.7833f;
} // namespace

LayerTreasureExpressWin* LayerTreasureExpressWin::create()
{
    return eng::makeObject<LayerTreasureExpressWin>();
}

void LayerTreasureExpressWin::showTexts(int tickets)
{
    // Ten tickets make one unit on the badge and the rest goes on the label: 23 tickets show 2 on
    // the badge and 3/10 beside it, while 7 hide the badge.
    badge_->setVisible(tickets >= 10);
    badgeText_->setText(std::to_string(tickets / 10));
    progress_->setText(std::to_string(tickets % 10) + "/10");
}

bool LayerTreasureExpressWin::init()
{
    using S = LayerTreasureExpressSale;
    if (!Node::init())
        return false;
    // The won screen places the row: the layout is not shifted.
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    root->setName(kRootName);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    eng::Node* panel = tableChild<eng::Node>(root, 7);
    LangText::setLangString(tableChild<eng::ui::Text>(panel, 115), LangText::getString(S::kTextFile, 0));
    progress_ = tableChild<eng::ui::Text>(panel, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(panel, 119);
    badge_ = tableChild<eng::Node>(panel, 121);
    badgeText_ = tableChild<eng::ui::Text>(badge_, 254);
    pointer_ = tableChild<eng::Node>(tableChild<eng::Node>(panel, 123), 124);

    // The old count has to be read before addTickets, or the bar would have no starting point.
    const int t0 = S::ticket();
    const int n = NodeTreasureExpressTicket::count;
    showTexts(t0);
    before_ = float(t0 % 10) * 10.0f;
    bar_->setPercent(before_);
    pointer_->setPositionX(before_ / 100.0f * kPointerTravel);

    S::addTickets(n);
    const int t1 = S::ticket();
    after_ = float(t1 % 10) * 10.0f;
    // Going from 3 to 7 tickets runs straight from 30 to 70. From 7 to 12 the end, 20, lies below
    // the start, so the bar wraps. From 3 to 15 the end is higher, 50 against 30, and the n <= 9
    // test is what catches the full bar in between.
    wraps_ = !(n <= 9 && before_ < after_);
    const float target = wraps_ ? 100.0f : after_;

    // The label counts in 20 steps of 1/21 s towards the bar's end (10 for a full bar).
    const float h = before_;
    std::vector<eng::Ptr<eng::Action>> steps = {eng::delay(kStartDelay)};
    for (int k = 1; k <= 20; ++k)
        steps.push_back(eng::seq(eng::delay(1.0f / 21.0f),
                                 eng::callFunc(
                                     [this, h, target, k]
                                     {
                                         // From 70 towards 100, step 10 gives (0.7 + 0.15) * 10 =
                                         // 8.5, which is cut to 8/10.
                                         const float v =
                                             (h / 100.0f + (target - h) / 100.0f * float(k) / 20.0f) * 10.0f;
                                         progress_->setText(std::to_string(int(v)) + "/10");
                                     })));
    progress_->runAction(eng::sequence(std::move(steps)));

    RowProgress run;
    run.bar = bar_;
    run.marker = pointer_;
    run.width = kPointerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = kStartDelay;
    run.seconds = 1.0f;
    run.wrap = wraps_;
    // For 70 to 20 the formulas give C = 30 / 50 = 0.6 and D = 20 / 50 = 0.4, so the second is
    // shared in proportion to the distance covered.
    if (wraps_)
        run.splitWrap(1.0f); // C = (100 - h) / (100 - h + v), D = v / (100 - h + v)
    first_ = wraps_ ? run.firstSeconds : 1.0f;
    second_ = wraps_ ? run.secondSeconds : 0.0f;
    // Captures the total by value, because the callback runs after init has returned. It replaces
    // the counted label with the real remainder and brings the badge up to date.
    run.done = [this, t1] { showTexts(t1); };
    playRowProgress(this, std::move(run));
    return true;
}
