/*
 * Turns a won level's stars into board tickets and animates the gain. build first draws the state
 * before, then has the board add the stars, reads the tickets again and animates from the old
 * share to the new one. Reading before adding is what gives the animation its start. The count
 * label runs on its own action, while the bar and marker go through playRowProgress, whose done
 * step writes the exact final values.
 */
#include "src/boardgames/DiceTicketStrip.h"

#include "src/core/LevelStarProgress.h"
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
#include <cmath>
#include <memory>
#include <string>

namespace
{

std::string countText(int n)
{
    return std::to_string(n) + "/12";
}

} // namespace

eng::ui::Text* DiceTicketStrip::build(const Board& board)
{
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(board.layoutEntry));
    root->setName(board.rootName);
    addChild(root);
    root->runTimeline()->play(0, 275, false);
    eng::Node* group = tableChild<eng::Node>(root, board.groupEntry);
    eng::ui::Text* title = tableChild<eng::ui::Text>(group, 115);
    count_ = tableChild<eng::ui::Text>(group, 117);
    bar_ = tableChild<eng::ui::ProgressBar>(group, 119);
    badge_ = tableChild<eng::Node>(group, 121);
    badgeText_ = tableChild<eng::ui::Text>(badge_, 254);
    marker_ = tableChild<eng::Node>(tableChild<eng::Node>(group, 123), 124);

    // Each full 12 tickets are worth 3 dice on the badge: 27 tickets and 1 die show 27 / 12 * 3 +
    // 1 = 7, with 3/12 left on the bar.
    const int t0 = std::max(board.tickets(), 0);
    const int dice = board.dice();
    badge_->setVisible(t0 / 12 * 3 + dice > 0);
    badgeText_->setText(std::to_string(t0 / 12 * 3 + dice));
    count_->setText(countText(t0 % 12));
    before_ = float(t0 % 12) / 12.0f * 100.0f;
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's stars, written with the won screen's other gains.
    board.addTickets(LevelStarProgress::getStarsCount());
    const int t1 = std::max(board.tickets(), 0);
    after_ = float(t1 % 12) / 12.0f * 100.0f;

    const float e = before_;
    const float l = after_;
    if (e != l)
    {
        // The count label counts up in twenty steps, to the new share or, past a full bar, to 12.
        const float top = e < l ? l : 100.0f;
        auto step = std::make_shared<int>(0);
        count_->setTag(0);
        count_->runAction(eng::seq(
            eng::delay(kStartDelay),
            eng::repeat(eng::seq(eng::delay(1.0f / 21.0f),
                                 eng::callFunc(
                                     [this, step, e, top]
                                     {
                                         // The step is shared because the repeated action calls
                                         // one callback twenty times. Going from 9 to 15 tickets,
                                         // e is 75 and top 100, so step 10 gives a share of 0.875
                                         // and shows 10/12.
                                         const int k = ++*step;
                                         count_->setTag(k);
                                         const float share = e / 100.0f + (top - e) / 100.0f * float(k) / 20.0f;
                                         count_->setText(countText(int(std::floor(share * 12.0f))));
                                     })),
                        20)));
    }
    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = e;
    run.to = l;
    run.delay = kStartDelay;
    // From 9 to 15 tickets the share falls from 75 to 25, which marks the crossing.
    run.wrap = e > l; // a multiple of 12 was crossed: up to full, then again from empty
    run.splitWrap(1.0f);
    if (e != l)
        run.done = [this, dice, t1, crossed = e > l]
        {
            badge_->setVisible(dice + t1 / 12 > 0);
            count_->setText(countText(t1 % 12));
            if (crossed)
                badgeText_->setText(std::to_string(t1 / 12 * 3 + dice));
        };
    playRowProgress(this, std::move(run));
    return title;
}
