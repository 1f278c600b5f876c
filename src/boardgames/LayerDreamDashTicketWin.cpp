#include "src/boardgames/LayerDreamDashTicketWin.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/core/LangText.h"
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
#include <string>

namespace
{

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

/// Dice the strip shows: those in hand and those the tickets will become.
int diceShown(int tickets)
{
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
    eng::Node* group = at<eng::Node>(root, 626);
    eng::ui::Text* title = at<eng::ui::Text>(group, 115);
    progress_ = at<eng::ui::Text>(group, 117);
    bar_ = at<eng::ui::ProgressBar>(group, 119);
    badge_ = at<eng::Node>(group, 121);
    badgeText_ = at<eng::ui::Text>(badge_, 254);
    marker_ = at<eng::Node>(at<eng::Node>(group, 123), 124);

    const int t0 = std::max(DreamDashLayer::getTickets(), 0);
    badge_->setVisible(diceShown(t0) > 0);
    badgeText_->setText(std::to_string(diceShown(t0)));
    progress_->setText(std::to_string(t0 % 12) + "/12");
    before_ = float(t0 % 12) / 12.0f * 100.0f;
    bar_->setPercent(before_);
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets, written with the won screen's other gains.
    DreamDashLayer::addTickets(startCount);
    const int t1 = std::max(DreamDashLayer::getTickets(), 0);
    after_ = float(t1 % 12) / 12.0f * 100.0f;

    const float y = marker_->positionY();
    const float endX = after_ / 100.0f * kMarkerTravel;
    const auto refresh = eng::callFunc([this] { refreshLabels(); });
    if (before_ < after_)
    {
        marker_->runAction(eng::seq(eng::delay(kStartDelay), eng::moveTo(1.0f, {endX, y})));
        bar_->runAction(eng::seq(eng::delay(kStartDelay), eng::ui::fillTo(1.0f, after_), refresh));
    }
    else if (before_ > after_)
    {
        const float total = 100.0f - before_ + after_;
        const float up = (100.0f - before_) / total;
        const float again = after_ / total;
        marker_->runAction(eng::seq(eng::delay(kStartDelay), eng::moveTo(up, {kMarkerTravel, y}), eng::place({0, y}),
                                    eng::moveTo(again, {endX, y})));
        bar_->runAction(
            eng::seq(eng::delay(kStartDelay), eng::ui::fillTo(up, 100.0f),
                     eng::callOnNode([](eng::Node* n) { static_cast<eng::ui::ProgressBar*>(n)->setPercent(0); }),
                     eng::ui::fillTo(again, after_), refresh));
    }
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
