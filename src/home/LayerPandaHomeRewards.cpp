/*
 * Builds the rewards popup from the static reward tables and chapter state of LayerPandaHome, then
 * keeps its labels up to date while it is open. init sets the chapter rows to their starting
 * frames, starts a one second countdown and runs a short sequence that unlocks the close button.
 * When bCongratsWin is set, that sequence first plays the change from the finished chapter to the
 * next one and then clears the flag. Taps all arrive in onButton, which chooses by tag and ignores
 * them once active_ is false. The ticket label is not on the timer, so code that pays tickets has
 * to call updateTicketText.
 */
#include "src/home/LayerPandaHomeRewards.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeAlbum.h"
#include "src/home/LayerPandaHomeChapterReward.h"
#include "src/home/LayerPandaHomeHelp.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using P = LayerPandaHome;
} // namespace

LayerPandaHomeRewards* LayerPandaHomeRewards::create()
{
    return eng::makeObject<LayerPandaHomeRewards>();
}

bool LayerPandaHomeRewards::init()
{
    if (!Node::init())
        return false;
    active_ = true;
    parts_ = openPopupLayout(this, getTableString(1329), 0, 20, 220, "twostoryOnto_pla_unknown");
    eng::Node* panel = parts_.panel;
    setHomeTitle(panel, 642);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };

    for (int i = 0; i < 3; ++i)
    {
        eng::Node* slot = tableChild<eng::Node>(panel, 901, i + 1);
        eng::Node* icon = GameItemStore::getNode(toGameItem(P::topRewardItems[size_t(i)]),
                                                 P::topRewardItemsCounts[size_t(i)], 20, false);
        // Without an icon the slot stays empty and the loop goes on with the next item.
        if (!icon)
            continue;
        // The first item is drawn a little smaller and hides its own "Text" child, because its
        // count is written with thousands separators into label 1167 below.
        icon->setScale(i == 0 ? 0.36f : 0.4f);
        if (eng::Node* text = icon->childByName("Text"))
            text->setVisible(i != 0);
        slot->addChild(icon);
    }
    tableChild<eng::ui::Text>(panel, 1167)->setText(LangText::formatThousands(P::topRewardItemsCounts[0]));

    // The position in this array becomes the button's tag, which onButton switches on: 50 gets tag
    // 0, 51 gets tag 1 and 1090 gets tag 2. Reordering the array changes what the buttons do.
    static constexpr int kButtons[3] = {50, 51, 1090};
    for (int tag = 0; tag < 3; ++tag)
    {
        buttons_[size_t(tag)] = tableChild<eng::ui::Button>(panel, kButtons[tag]);
        wireHomeButton(buttons_[size_t(tag)], tag, handler);
    }
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    // Close stays disabled until the sequence at the end of init enables it: after 0.833 s
    // normally, after two such delays when a chapter change is shown.
    buttons_[0]->setEnabled(false);
    tickets_ = tableChild<eng::ui::Text>(panel, 434);
    countdown_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 1355), 679);

    auto* list = tableChild<eng::ui::ScrollPanel>(panel, 426);
    list->setScrollBarWidth(0);
    const int chapter = P::getChapter();
    const bool congrats = LayerPandaHomeChapterReward::bCongratsWin;
    // Chapters count from 0, and with congrats set getChapter already names the next one. The rows
    // therefore start one chapter back, so that the change can be played. With chapter 2, current
    // is 1: row 0 starts at frame 54, row 1 at frame 0 and rows 2 and 3 at frame 70.
    const int current = congrats ? chapter - 1 : chapter;
    for (int r = 0; r < 4; ++r)
    {
        eng::Node* row = tableChild<eng::Node>(list, 1176, r + 1);
        showTitlePair(row, 1345, 1346, LangText::getStringById(257) + " " + std::to_string(r + 1));
        for (int i = 0; i < 4; ++i)
        {
            // The chapter tables are flat with four entries per row, so row 2, slot 3 reads entry
            // 11 and the last slot of the last row reads entry 15.
            const int e = r * 4 + i;
            eng::Node* slot = tableChild<eng::Node>(row, 1178, i + 1);
            if (eng::Node* icon = GameItemStore::getNode(toGameItem(P::chapterRewardItems[size_t(e)]),
                                                         P::chapterRewardItemsCounts[size_t(e)], 18, false))
            {
                icon->setScale(0.34f);
                slot->addChild(icon);
            }
        }
        eng::Node* state = tableChild<eng::Node>(row, 1348);
        states_[size_t(r)] = eng::ui::LayoutLoader::loadTimeline(getTableString(1349));
        // A timeline that fails to load leaves a null entry. The row is still built, and the later
        // play calls test for null as well.
        if (states_[size_t(r)])
        {
            state->runAction(states_[size_t(r)].get());
            // Frame 0 is the current chapter, 54 a finished one and 70 one still to come. The
            // sequence below plays on from these same frames, so the two places must agree.
            states_[size_t(r)]->gotoFrameAndPause(r == current ? 0 : (r < current ? 54 : 70));
        }
        rowButtons_[size_t(r)] = tableChild<eng::ui::Button>(row, 1350);
        // All four row buttons share tag 3, so onButton does the same thing whichever row is
        // tapped.
        wireHomeButton(rowButtons_[size_t(r)], 3, handler);
        UiTheme::updateButton69Theme(rowButtons_[size_t(r)]);
        LangText::setLangStringById(eng::ui::child<eng::ui::Text>(rowButtons_[size_t(r)], "Text"), 643);
        eng::Node* mark = tableChild<eng::Node>(row, 1351);
        showTitlePair(mark, 1352, 1354, LangText::getStringById(256));
    }
    // From chapter 2 on, the list scrolls to its far end, where the later rows are.
    if (chapter > 1)
        list->scrollToPercentHorizontal(100, 1.0f, true);
    updateTicketText();
    // The first update is made by hand, as the scheduled one comes only after a second.
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "rewards_countdown");

    eng::Ptr<LayerPandaHomeRewards> self(this);
    // The callbacks hold a counted pointer to the layer, plus copies of congrats and chapter, so
    // they work with the values the rows were built from even if the chapter moves on meanwhile.
    runAction(eng::seq(eng::delay(0.833f),
                       eng::callFunc(
                           [self, congrats, chapter]
                           {
                               if (!congrats)
                               {
                                   self->buttons_[0]->setEnabled(true);
                                   return;
                               }
                               // Both indexes are checked because chapter can lie outside the
                               // rows. After the last chapter it is 4: row 3 plays to finished and
                               // no next row is opened. With chapter 2, row 1 plays 0 to 54 and
                               // row 2 plays 70 to 128.
                               if (chapter - 1 >= 0 && chapter - 1 < 4 && self->states_[size_t(chapter - 1)])
                                   self->states_[size_t(chapter - 1)]->play(0, 54, false);
                               if (chapter >= 0 && chapter < 4 && self->states_[size_t(chapter)])
                                   self->states_[size_t(chapter)]->play(70, 128, false);
                           }),
                       eng::delay(0.833f),
                       eng::callFunc(
                           [self, congrats]
                           {
                               if (!congrats)
                                   return;
                               // Clearing the flag after the change has been played makes the next
                               // opening show the plain states.
                               LayerPandaHomeChapterReward::bCongratsWin = false;
                               self->buttons_[0]->setEnabled(true);
                           })));
    return true;
}

void LayerPandaHomeRewards::updateView()
{
    // The time left is read afresh on each call instead of being counted down here, so a late tick
    // cannot make the label drift.
    countdown_->setText(formatTime(P::getSecondsLeft()));
}

void LayerPandaHomeRewards::updateTicketText()
{
    tickets_->setText(std::to_string(P::getOpenCapacity().opens));
}

void LayerPandaHomeRewards::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // active_ blocks all the buttons once a close has begun. Help and shop leave it set, since
    // this popup stays open beneath them.
    if (!popupButtonFeedback(widget, event) || !active_)
        return;
    switch (widget->tag())
    {
    case 0:
        if (!buttons_[0]->isEnabled())
            return;
        active_ = false;
        closePopupLayout(this, parts_.timeline.get(), true);
        return;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addPandaPopupOnce(this, LayerPandaHomeHelp::kNameEntry, [] { return LayerPandaHomeHelp::create(); });
        return;
    case 2:
        playSound("twostoryOnto_htt_zoo");
        // The shop is only asked for by a notice; this layer does not create it.
        eng::Notifications::instance().post(P::kShopNotice);
        return;
    case 3:
    {
        // Going back to the board takes two closes: this popup first, then the album from the
        // callback, if it is found among the siblings.
        active_ = false;
        eng::Ptr<LayerPandaHomeRewards> self(this);
        closeWithFrames(this, parts_.timeline.get(), 80, 100, 1.0f / 3.0f,
                        [self]
                        {
                            if (auto* album = dynamic_cast<LayerPandaHomeAlbum*>(
                                    pandaSibling(self.get(), LayerPandaHomeAlbum::kNameEntry)))
                                album->close();
                        });
        return;
    }
    default:
        return;
    }
}
