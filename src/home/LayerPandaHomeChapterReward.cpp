/*
 * Pays the four rewards of one chapter and hands over to the next popup. init fixes the chapter in
 * a_ and whether it is the last in last_, and onButton later pays from these same members, so the
 * icons shown and the items paid come from the same table entries. Payment depends on the stored
 * find stage and picture count, not on the popup being open, and moves the stage on in the same
 * batch. The flights and the closing sequence then run on timers, with the chapter's coins counted
 * in heldCoins_.
 */
#include "src/home/LayerPandaHomeChapterReward.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeFoundAll.h"
#include "src/home/LayerPandaHomeRewards.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{
using P = LayerPandaHome;
constexpr eng::Vec2 kTarget{65, 660};
} // namespace

LayerPandaHomeChapterReward* LayerPandaHomeChapterReward::create()
{
    return eng::makeObject<LayerPandaHomeChapterReward>();
}

bool LayerPandaHomeChapterReward::init()
{
    if (!Node::init())
        return false;
    bCongratsWin = false;
    const int h = P::getChapter();
    // The state between the 30th picture and this reward is the fourth chapter's, whatever the
    // chapter reads.
    last_ = h >= P::kChapters || P::getPicturesFound() >= P::kPictures;
    // The stored chapter is raised when a chapter's last picture is counted, so the one to pay is
    // h - 1: after picture 7 it reads 1 and a_ is 0. The clamp keeps a chapter of 0 from giving
    // index -1.
    a_ = last_ ? P::kChapters - 1 : std::clamp(h - 1, 0, P::kChapters - 1);
    parts_ = openPopupLayout(this, getTableString(1309), 0, 20, 220, "twostoryOnto_old_scheme");
    eng::Node* panel = parts_.panel;
    setHomeTitle(panel, 644);
    eng::Node* head = tableChild<eng::Node>(panel, 1271);
    LangText::setLangStringById(tableChild<eng::ui::Text>(head, 152), 646);
    auto* next = tableChild<eng::ui::Text>(head, 153);
    // Chapters are stored from 0 but shown from 1, so a stored 1 is announced as chapter 2.
    LangText::setLangString(next, LangText::getStringById(647) + " " + std::to_string(h + 1));
    next->setVisible(!last_);
    next_ = next;
    eng::Node* holder = tableChild<eng::Node>(panel, 57);
    for (int i = 0; i < 4; ++i)
    {
        eng::Node* slot = tableChild<eng::Node>(holder, 103, i + 1);
        slots_[size_t(i)] = slot;
        // The reward tables are flat with four entries to a chapter: chapter index 2, slot 3 reads
        // entry 11.
        const int e = a_ * 4 + i;
        // Without an icon the slot stays empty, but it is still kept in slots_ as the start of its
        // flight.
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(P::chapterRewardItems[size_t(e)]),
                                                     P::chapterRewardItemsCounts[size_t(e)], 18, false))
            slot->addChild(icon);
    }
    collect_ = bindTextButton(tableChild<eng::ui::Button>(panel, 284), 0, 144,
                              [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // For the first third of a second a tap does nothing, since onButton also checks isEnabled.
    collect_->setEnabled(false);
    runAfterDelay(
        this, [this] { collect_->setEnabled(true); }, 1.0f / 3.0f);
    return true;
}

void LayerPandaHomeChapterReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !collect_->isEnabled())
        return;
    // Disabled before paying, so a second tap during the closing sequence stops at the check
    // above.
    collect_->setEnabled(false);
    // Paid once: only while the chapter's reward is owed, together with the step after it.
    const bool owed = P::getFind().stage == P::FindStage::ChapterOwed || P::getPicturesFound() >= P::kPictures;
    if (owed)
    {
        eng::KeyValueStore::Batch batch;
        for (int i = 0; i < 4; ++i)
        {
            const int e = a_ * 4 + i;
            // Item 11 amounts go into heldCoins_ ahead of the payment; the flights below receive a
            // pointer to that same counter.
            if (P::chapterRewardItems[size_t(e)] == 11)
                heldCoins_.add(P::chapterRewardItemsCounts[size_t(e)]);
            payPandaReward(P::chapterRewardItems[size_t(e)], P::chapterRewardItemsCounts[size_t(e)]);
        }
        if (last_)
        {
            // This sets the stored chapter and picture count back to 0. The loops below still find
            // the right rewards because they use a_, which was fixed in init.
            P::restartCycle();
            P::setFindStage(P::FindStage::TopOwed);
        }
        else
            P::setFindStage(P::FindStage::None);
        batch.commit();
    }
    else
        ENG_LOGW("panda home chapter reward collected with none owed; nothing paid");
    eng::Node* host = parent() ? parent() : this;
    for (int i = 0; owed && i < 4; ++i)
    {
        const int e = a_ * 4 + i;
        const Item reward = pandaReward(P::chapterRewardItems[size_t(e)], P::chapterRewardItemsCounts[size_t(e)]);
        // The start point is read at the tap, before the closing frames begin to play.
        const eng::Vec2 from = slots_[size_t(i)]->toWorld({});
        eng::Ptr<LayerPandaHomeChapterReward> self(this);
        // The flights start at 0, 0.2, 0.4 and 0.6 s, so the last is under way before the closing
        // frames begin at 0.8 s.
        runAfterDelay(
            this,
            [self, host, reward, from] {
                GameItemStore::flyPaidItemEffect(reward.item, host, from, kTarget, reward.count, 0.6f, false,
                                                 &self->heldCoins_);
            },
            0.2f * float(i));
    }
    eng::Ptr<LayerPandaHomeChapterReward> self(this);
    runAction(eng::seq(eng::delay(0.8f), closingFramesStep(parts_.timeline.get()), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self]
                           {
                               if (!self->last_)
                               {
                                   // Raised before the overview is created, so the overview can
                                   // read it from its start. The next init of this popup lowers it
                                   // again.
                                   bCongratsWin = true;
                                   addPandaPopupOnce(self.get(), LayerPandaHomeRewards::kNameEntry,
                                                     [] { return LayerPandaHomeRewards::create(); });
                               }
                               else
                                   addPandaPopupOnce(self.get(), LayerPandaHomeFoundAll::kNameEntry,
                                                     [] { return LayerPandaHomeFoundAll::create(); });
                           }),
                       eng::removeSelf()));
}
