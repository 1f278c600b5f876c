/*
 * Runs a ladder of reward steps that are claimed strictly in order, one of them bought and the
 * others free. The stored sale step is the index of the open step; claiming moves it on, and after
 * the last step it returns to 0. A free step is stored first by claimFreeStep and then shown by
 * playClaim. The bought step sends a purchase message and waits until collectReward plays the same
 * animation, while grantBoughtStep does the storing. The flags busy_, pending_ and closing_ decide
 * which taps are accepted meanwhile.
 */
#include "src/minigames/LayerBingoSaleLadder.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using Bingo = LayerPandaBingoEvent;
using eng::ui::child;

// Counts the slots that playClaim launches one after another. Coins are left out because they fly
// at once and add no waiting time.
int paidItemsOf(int step)
{
    int n = 0;
    for (int k = 0; k < LayerBingoSaleLadder::kStepSlots; ++k)
        if (LayerBingoSaleLadder::saleRewardItems[step][k] != GameItem::None &&
            LayerBingoSaleLadder::saleRewardItems[step][k] != GameItem::Coins)
            ++n;
    return n;
}
} // namespace

bool LayerBingoSaleLadder::claimFreeStep(int step)
{
    // Only the open step can be claimed, so repeating a claim after the step has moved on gives
    // nothing. The bought step is refused here even when it is open.
    if (step < 0 || step >= kSteps || step == kBoughtStep || Bingo::getSaleStep() != step)
        return false;
    eng::KeyValueStore::Batch batch;
    for (int k = 0; k < kStepSlots; ++k)
        if (saleRewardItems[step][k] != GameItem::None)
            GameItemStore::addCount(saleRewardItems[step][k], saleRewardItemsCounts[step][k]);
    // Belongs to the same batch as the rewards, so items and progress are stored together.
    // Claiming the last step, index kSteps - 1, wraps to 0 and opens the ladder again from its
    // first step.
    Bingo::setSaleStep(step + 1 >= kSteps ? 0 : step + 1);
    if (!batch.commit())
    {
        ENG_LOGE("bingo ladder: the claim of step %d could not be written", step + 1);
        Bingo::unloadConfig();
        return false;
    }
    return true;
}

void LayerBingoSaleLadder::grantBoughtStep()
{
    GameItemStore::addCount(saleRewardItems[kBoughtStep][0], saleRewardItemsCounts[kBoughtStep][0]);
    // The reward is added whatever step is open, but the ladder advances only from the bought
    // step. A purchase arriving at another step would otherwise skip steps or take the ladder
    // back.
    if (Bingo::getSaleStep() == kBoughtStep)
        Bingo::setSaleStep(kBoughtStep + 1);
    else
        ENG_LOGW("bingo ladder: the bought step arrived with %d steps claimed; the ladder stays", Bingo::getSaleStep());
}

LayerBingoSaleLadder* LayerBingoSaleLadder::create()
{
    return eng::makeObject<LayerBingoSaleLadder>();
}

bool LayerBingoSaleLadder::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName);
    timeline_ = parts.timeline;
    LangText::setLangString(child<eng::ui::Text>(parts.root, "title"), LangText::getText("hit_bingo.csv", 18));
    close_ = child<eng::ui::Button>(parts.root, "close");
    close_->setTag(0);
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    for (int step = 0; step < kSteps; ++step)
    {
        // Panels are numbered from 1 in the layout, while the slots and counts inside them are
        // numbered from 0.
        eng::Node* panel = child<eng::Node>(parts.root, "step_" + std::to_string(step + 1));
        panels_[size_t(step)] = panel;
        for (int k = 0; k < kStepSlots; ++k)
        {
            const GameItem item = saleRewardItems[step][k];
            if (item == GameItem::None)
                continue;
            eng::Node* slot = child<eng::Node>(panel, "slot_" + std::to_string(k));
            if (eng::Node* icon = GameItemStore::getNode(item, saleRewardItemsCounts[step][k], 5, false))
                slot->addChild(icon);
            child<eng::ui::Text>(panel, "count_" + std::to_string(k))
                ->setText("x" + std::to_string(saleRewardItemsCounts[step][k]));
        }
        eng::ui::Button* button = child<eng::ui::Button>(panel, "button");
        // Tag 0 belongs to the close button, so step tags start at 1 and onButton subtracts it
        // again: tag 3 is step index 2.
        button->setTag(step + 1);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
        if (step == kBoughtStep)
            button->setTitleText("$6.99");
        else
            LangText::setLangStringById(button->title(), 322);
        buttons_[size_t(step)] = button;
        eng::Node* claim = child<eng::Node>(panel, "claim");
        claims_[size_t(step)] = eng::ui::LayoutLoader::loadTimeline("panda_bingo/bingo_ladder_claim.csb");
        claim->runAction(claims_[size_t(step)].get());
        // Held at its first frame until playClaim runs it.
        claims_[size_t(step)]->gotoFrameAndPause(0);
    }
    refreshSteps();
    return true;
}

// Derives each panel from the stored step alone: with step 2 open, panels 0 and 1 are done, 2 is
// framed and enabled, and the later ones are locked.
void LayerBingoSaleLadder::refreshSteps()
{
    const int open = Bingo::getSaleStep();
    for (int step = 0; step < kSteps; ++step)
    {
        eng::Node* panel = panels_[size_t(step)];
        const bool done = step < open, isOpen = step == open;
        child<eng::Node>(panel, "done")->setVisible(done);
        child<eng::Node>(panel, "lock")->setVisible(!done && !isOpen);
        child<eng::Node>(panel, "frame")->setVisible(isOpen);
        for (const char* marker : {"marker_1", "marker_2"})
        {
            eng::Node* node = child<eng::Node>(panel, marker);
            node->setVisible(!done);
            // playClaim fades the markers out, so the opacity must be restored for them to show
            // again once the ladder has wrapped to its first step.
            node->setOpacity(255);
        }
        buttons_[size_t(step)]->setEnabled(isOpen);
    }
}

void LayerBingoSaleLadder::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    // A purchase that never arrives must not lock the ladder: its close stays live.
    if (busy_ && !(tag == 0 && pending_))
        return;
    if (tag == 0)
    {
        // Set before the closing animation so that no further tap is handled while it plays.
        closing_ = true;
        closeEventPopup(this, timeline_.get(), 180, 200);
        return;
    }
    const int step = tag - 1;
    // Only the open step reacts, checked against the store and not against the look of the panel.
    if (step != Bingo::getSaleStep())
        return;
    busy_ = true;
    if (step == kBoughtStep)
    {
        // busy_ stays set with it, so the steps remain blocked until collectReward arrives;
        // pending_ is what lets the close button through.
        pending_ = true;
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(kProductCode);
        return;
    }
    if (!claimFreeStep(step))
    {
        // Nothing was claimed, so no animation will run to clear the flag; without this the ladder
        // would stay blocked.
        busy_ = false;
        return;
    }
    playClaim(step, true);
}

// Ends the wait for the purchase and only shows the reward. busy_ is set again so that taps stay
// blocked until playClaim's sequence clears it.
void LayerBingoSaleLadder::collectReward()
{
    pending_ = false;
    busy_ = true;
    playClaim(kBoughtStep, true);
}

void LayerBingoSaleLadder::playClaim(int step, bool paidNow)
{
    if (claims_[size_t(step)])
        claims_[size_t(step)]->play(0, 20, false);
    eng::Node* panel = panels_[size_t(step)];
    if (paidNow)
    {
        // Counts launched items, not slots, so an empty or coin slot leaves no gap: the first item
        // starts after 0.1 seconds and the second after 0.3.
        int k = 0;
        for (int slot = 0; slot < kStepSlots; ++slot)
        {
            const GameItem item = saleRewardItems[step][slot];
            if (item == GameItem::None)
                continue;
            eng::Node* holder = panel->childByName("slot_" + std::to_string(slot));
            // Falls back to a fixed point when the layout has no such slot, so the reward still
            // flies.
            const eng::Vec2 from = holder ? toNode(holder->toWorld({0, 0})) : eng::Vec2{640, 360};
            const eng::Vec2 to = toNode(coinCounterTarget());
            if (item == GameItem::Coins)
            {
                flyShownCoins(this, from, to);
                continue;
            }
            const int count = saleRewardItemsCounts[step][slot];
            runAfterDelay(
                this, [this, item, from, to, count] { flyShownItem(item, this, from, to, count, 0.6f); },
                0.1f + 0.2f * float(k));
            ++k;
        }
    }
    for (const char* marker : {"marker_1", "marker_2"})
        if (eng::Node* node = panel->childByName(marker))
            node->runAction(eng::seq(eng::delay(0.2f), eng::fadeOut(0.2f)));
    // Each launched item adds 0.2 seconds before the refresh. Two items give 1.4 seconds, or 1.9
    // when the ladder has just wrapped.
    const float items = 0.2f * float(paidItemsOf(step));
    // The step was stored before this animation began, so 0 here means that the last step has just
    // been claimed.
    const bool restarted = Bingo::getSaleStep() == 0;
    // The panels change only after the items have had time to fly. The event layer is updated a
    // quarter of a second later, and only then does busy_ let the next step be tapped.
    runAction(eng::seq(eng::delay((restarted ? 1.5f : 1.0f) + items), eng::callFunc([this] { refreshSteps(); }),
                       eng::delay(0.25f),
                       eng::callFunc(
                           [this]
                           {
                               if (eng::Node* host = parent())
                                   if (auto* e = dynamic_cast<LayerPandaBingoEvent*>(
                                           host->childByName(getTableString(LayerPandaBingoEvent::kNameEntry))))
                                       e->updateView();
                               busy_ = false;
                           })));
}
