/*
 * Builds the popup with one row per chapter of the current room and, when a chapter win is
 * pending, moves the rows on by one. init lays everything out from the event's state, then starts
 * one action chain that plays the panel's loop, calls chapterStep and gives the close button back.
 * cur_ ties the two together: init draws the rows as they stood before the win, and chapterStep
 * animates rows cur_ and cur_ + 1 to where they stand after it. The static bCongratsWin has to
 * stay set until that chain ends. onButton serves the wired buttons, with active_ barring further
 * presses once a close has begun.
 */
#include "src/home/LayerDecorateHomeRewards.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeChapterWin.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeHelp.h"
#include "src/home/LayerDecorateRoom1.h"
#include "src/home/LayerDecorateRoom2.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;
} // namespace

LayerDecorateHomeRewards* LayerDecorateHomeRewards::create()
{
    return eng::makeObject<LayerDecorateHomeRewards>();
}

bool LayerDecorateHomeRewards::init()
{
    if (!Node::init())
        return false;
    active_ = true;
    const PopupParts parts = decorate_home::openPopup(this, 5703, kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = at(parts.panel, 42);
    decorate_home::setTitle(panel, 642, true);
    // Any index other than 1 falls back to room 0; the room then picks the reward tables, the row
    // count and which of the two lists stays visible.
    const int room = D::m_index == 1 ? 1 : 0;
    decorate_home::fillTopRewards(panel, room, 18, 1.0f, 1.0f, 1.0f);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = bindCloseButton(at<eng::ui::Button>(panel, 50), handler);
    // Stays off until the chain below enables it: after about 0.83 s with no win pending, about
    // 1.67 s with one, so that this button can't cut the row animation short.
    close_->setEnabled(false);
    decorate_home::wireButton(panel, 51, 1, handler);
    eng::ui::Button* shop = decorate_home::wireButton(panel, 1090, 2, handler);
    tickets_ = at<eng::ui::Text>(shop, 434);

    const int rows = D::kChapterCount[room];
    auto* list = at<eng::ui::ScrollPanel>(panel, room == 0 ? 5717 : 5718);
    at(panel, room == 0 ? 5718 : 5717)->setVisible(false);
    list->setScrollBarWidth(0);
    const int chapter = D::config(D::kChapterSlot);
    // With a win pending the stored chapter has already moved on, so one is taken off to draw the
    // finished row as still current. With 3 stored, cur_ is 2 (the third row) for a win and 3
    // otherwise.
    cur_ = LayerDecorateHomeChapterWin::bCongratsWin ? chapter - 1 : chapter;
    if (room == 0 && chapter > 1)
        list->scrollToPercentVertical(100, 1.0f, false);
    for (int n = 1; n <= rows; ++n)
    {
        eng::Node* row = atN(list, 1176, n);
        Row r;
        r.box = eng::ui::child<eng::Node>(row, "box");
        r.lock = at(row, 5722);
        r.lock->setVisible(false);
        // Nodes are numbered from 1 and the tables from 0: row 2, slot 1 reads entry [room][1][0].
        for (int i = 1; i <= 4; ++i)
            decorate_home::fillSlot(atN(row, 1178, i), D::chapterRewardItems[room][n - 1][i - 1],
                                    D::chapterRewardItemsCounts[room][n - 1][i - 1], 18, 0.28f, 1.3f);
        eng::Node* state = at(row, 1348);
        // Each row loads a timeline of its own, because chapterStep moves two rows through
        // different frames at the same time.
        r.timeline = eng::Ptr<eng::ui::Timeline>(eng::ui::LayoutLoader::loadTimeline(getTableString(5725)));
        if (r.timeline)
            state->runAction(r.timeline.get());
        eng::ui::Button* go = decorate_home::wireButton(state, 1350, 3, handler);
        UiTheme::updateButton85Theme(go);
        LangText::setLangStringById(eng::ui::child<eng::ui::Text>(go, "Text"), 643);
        eng::Node* mark = at(state, 1351);
        const bool picture = LangText::getLanguageIndex() == 0;
        at(mark, 1352)->setVisible(picture);
        auto* markText = at<eng::ui::Text>(mark, 1354);
        markText->setVisible(!picture);
        if (!picture)
            LangText::setLangStringById(markText, 256);
        const std::string title = getStringById(257) + " " + std::to_string(n);
        LangText::setLangString(at<eng::ui::Text>(row, 1346), title);
        LangText::setLangString(at<eng::ui::Text>(r.lock, 5732), title);
        const int i = n - 1;
        // The resting frames must match the ranges in chapterStep: 0 starts the finish animation,
        // 54 ends it and 70 starts the unlock. With cur_ 2, indexes 0 and 1 rest at 54, index 2 at
        // 0 and the later ones at 70.
        if (r.timeline)
            r.timeline->gotoFrameAndPause(i == cur_ ? 0 : i < cur_ ? 54 : 70);
        if (i > cur_)
        {
            r.box->setVisible(false);
            r.lock->setVisible(true);
        }
        // Rows go in by chapter order, since chapterStep indexes rows_ with cur_; r is moved from
        // here and must not be used afterwards.
        rows_.push_back(std::move(r));
    }
    countdown_ = at<eng::ui::Text>(at(panel, 1355), 679);
    updateTicketText();
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "countdown");
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (timeline_)
                                   timeline_->play(20, 75, true);
                           }),
                       eng::delay(0.5f), eng::callFunc([this] { chapterStep(); }), eng::delay(0.833f),
                       eng::callFunc(
                           [this]
                           {
                               // With no win pending chapterStep has already enabled the button.
                               // The flag is cleared here rather than there because this step
                               // tests it too; cleared earlier, it would leave the button off.
                               if (!LayerDecorateHomeChapterWin::bCongratsWin)
                                   return;
                               LayerDecorateHomeChapterWin::bCongratsWin = false;
                               close_->setEnabled(true);
                           })));
    return true;
}

void LayerDecorateHomeRewards::chapterStep()
{
    if (!LayerDecorateHomeChapterWin::bCongratsWin)
    {
        close_->setEnabled(true);
        return;
    }
    // A chapter index from outside the rows skips its animation; the chain goes on.
    if (cur_ >= 0 && cur_ < int(rows_.size()) && rows_[size_t(cur_)].timeline)
        rows_[size_t(cur_)].timeline->play(0, 54, false);
    // After the last chapter there is no row to unlock: with 5 rows and cur_ 4, next is 5 and just
    // the finish animation plays.
    const int next = cur_ + 1;
    if (next < 0 || next >= int(rows_.size()))
        return;
    Row& r = rows_[size_t(next)];
    if (r.timeline)
        r.timeline->play(70, 128, false);
    // init hid this row's box, so it is shown before the lock above it starts its one-second fade.
    r.box->setVisible(true);
    r.lock->setVisible(true);
    r.lock->runAction(eng::seq(eng::fadeOut(1.0f), eng::hide()));
}

void LayerDecorateHomeRewards::updateView()
{
    // Clamped at zero, so an event that has run out never shows a negative time.
    if (countdown_)
        countdown_->setText(formatTime(std::max(D::getSecondsLeft(), 0)));
}

void LayerDecorateHomeRewards::updateTicketText()
{
    if (tickets_)
        tickets_->setText(std::to_string(D::getOpenCapacity().opens));
}

void LayerDecorateHomeRewards::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !active_)
        return;
    switch (widget->tag())
    {
    case 0:
        active_ = false;
        decorate_home::closePopup(this, timeline_.get());
        return;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        D::addPopupOnce(parent(), LayerDecorateHomeHelp::kNameEntry,
                        [] { return (eng::Node*)LayerDecorateHomeHelp::create(); });
        return;
    case 2:
        playSound("twostoryOnto_htt_zoo");
        eng::Notifications::instance().post(D::kShopNotice);
        return;
    case 3:
    {
        active_ = false;
        decorate_home::closePopup(this, timeline_.get());
        eng::Node* host = parent();
        if (!host)
            return;
        // The delay runs on the host and captures the host, not this popup, which is already
        // closing. The room is looked up when the delay ends, so one that has gone by then is
        // skipped.
        runAfterDelay(
            host,
            [host]
            {
                if (D::m_index == 1)
                {
                    if (auto* v = host->childAs<LayerDecorateRoom2>(getTableString(LayerDecorateRoom2::kNameEntry)))
                        v->close();
                }
                else if (auto* v = host->childAs<LayerDecorateRoom1>(getTableString(LayerDecorateRoom1::kNameEntry)))
                    v->close();
            },
            1.0f / 3.0f);
        return;
    }
    default:
        return;
    }
}
