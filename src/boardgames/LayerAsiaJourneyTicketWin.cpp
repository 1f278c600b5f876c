#include "src/boardgames/LayerAsiaJourneyTicketWin.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/LangText.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/ui/FillTo.h"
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

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

std::string countText(int n)
{
    return std::to_string(n) + "/12";
}

} // namespace

LayerAsiaJourneyTicketWin* LayerAsiaJourneyTicketWin::create()
{
    return eng::makeObject<LayerAsiaJourneyTicketWin>();
}

bool LayerAsiaJourneyTicketWin::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(3055));
    root->setName("AsiaJourneyTicketWinRoot");
    addChild(root);
    root->runTimeline()->play(0, 275, false);
    eng::Node* group = at<eng::Node>(root, 7);
    eng::ui::Text* title = at<eng::ui::Text>(group, 115);
    count_ = at<eng::ui::Text>(group, 117);
    bar_ = at<eng::ui::ProgressBar>(group, 119);
    badge_ = at<eng::Node>(group, 121);
    badgeText_ = at<eng::ui::Text>(badge_, 254);
    marker_ = at<eng::Node>(at<eng::Node>(group, 123), 124);

    const int t0 = std::max(LayerAsiaJourneyEvent::getTickets(), 0);
    const int dice = LayerAsiaJourneyEvent::getDice();
    badge_->setVisible(t0 / 12 * 3 + dice > 0);
    badgeText_->setText(std::to_string(t0 / 12 * 3 + dice));
    count_->setText(countText(t0 % 12));
    before_ = float(t0 % 12) / 12.0f * 100.0f;
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's stars, written with the won screen's other gains.
    LayerAsiaJourneyEvent::addTickets(LevelStarProgress::getStarsCount());
    const int t1 = std::max(LayerAsiaJourneyEvent::getTickets(), 0);
    after_ = float(t1 % 12) / 12.0f * 100.0f;

    const float e = before_;
    const float l = after_;
    const float y = marker_->positionY();
    const auto finish = eng::callFunc(
        [this, dice, t1, crossed = e > l]
        {
            badge_->setVisible(dice + t1 / 12 > 0);
            count_->setText(countText(t1 % 12));
            if (crossed)
                badgeText_->setText(std::to_string(t1 / 12 * 3 + dice));
        });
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
                                         const int k = ++*step;
                                         count_->setTag(k);
                                         const float share = e / 100.0f + (top - e) / 100.0f * float(k) / 20.0f;
                                         count_->setText(countText(int(std::floor(share * 12.0f))));
                                     })),
                        20)));
    }
    if (e < l)
    {
        marker_->runAction(eng::seq(eng::delay(kStartDelay), eng::moveTo(1.0f, {l / 100.0f * kMarkerTravel, y})));
        bar_->runAction(eng::seq(eng::delay(kStartDelay), eng::ui::fillTo(1.0f, l), finish));
    }
    else if (e > l)
    {
        const float total = 100.0f - e + l;
        const float up = (100.0f - e) / total;
        const float again = l / total;
        marker_->runAction(eng::seq(eng::delay(kStartDelay), eng::moveTo(up, {kMarkerTravel, y}), eng::place({0, y}),
                                    eng::moveTo(again, {l / 100.0f * kMarkerTravel, y})));
        bar_->runAction(
            eng::seq(eng::delay(kStartDelay), eng::ui::fillTo(up, 100.0f),
                     eng::callOnNode([](eng::Node* n) { static_cast<eng::ui::ProgressBar*>(n)->setPercent(0); }),
                     eng::ui::fillTo(again, l), finish));
    }
    LangText::setLangString(title, LangText::getString("hit_asia_journey.csv", 0));
    return true;
}
