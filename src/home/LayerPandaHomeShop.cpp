/*
 * Shows three packs whose look depends on three stored flags: flag 3 for the purchase of pack 1,
 * flags 4 and 5 for the claims of packs 2 and 3. Tapping pack 1 only sends a purchase message; the
 * unlock arrives later through playUnlock. Tapping a free pack shakes its padlock until flag 3 is
 * set, and after that claims it. A claim stores flag and rewards in one batch first and plays the
 * effects afterwards, with close disabled until they are over. Once both free packs are claimed
 * the flags are cleared, and the view follows after a delay.
 */
#include "src/home/LayerPandaHomeShop.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeRewards.h"
#include "src/home/PandaHomePopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
using P = LayerPandaHome;
// The coin effect and the item flights both end at this point.
constexpr eng::Vec2 kTarget{65, 600};
constexpr int kBought = 3;
} // namespace

LayerPandaHomeShop* LayerPandaHomeShop::create()
{
    return eng::makeObject<LayerPandaHomeShop>();
}

bool LayerPandaHomeShop::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1221), 0, 50, 170, "twostoryOnto_pla_unknown");
    eng::Node* panel = parts_.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    close_ = bindCloseButton(tableChild<eng::ui::Button>(panel, 50), handler);
    setHomeTitle(panel, 653);
    // Packs are numbered from 1 and the arrays from 0, hence n - 1 throughout. The number is also
    // the buy button's tag, which onButton hands on to shake and claim.
    for (int n = 1; n <= 3; ++n)
    {
        eng::Node* pack = tableChild<eng::Node>(panel, 1229, n);
        packs_[size_t(n - 1)] = pack;
        eng::ui::Button* buy = tableChild<eng::ui::Button>(pack, 72);
        buttons_[size_t(n - 1)] = buy;
        wireHomeButton(buy, n, handler);
        UiTheme::updateButton69Theme(buy);
        locks_[size_t(n - 1)] = eng::ui::child<eng::Node>(buy, "lock");
        // The padlock and both looks start hidden, and updateView at the end of init turns on the
        // right ones. It never touches the padlock of pack 1, which therefore stays hidden.
        locks_[size_t(n - 1)]->setVisible(false);
        forSale_[size_t(n - 1)] = tableChild<eng::Node>(pack, 1066);
        forSale_[size_t(n - 1)]->setVisible(false);
        sold_[size_t(n - 1)] = tableChild<eng::Node>(pack, 1232);
        sold_[size_t(n - 1)]->setVisible(false);
        if (n >= 2)
            LangText::setLangStringById(eng::ui::child<eng::ui::Text>(buy, "text"), 322);
    }
    updateView();
    return true;
}

void LayerPandaHomeShop::updateView()
{
    for (int n = 1; n <= 3; ++n)
    {
        // Pack n owns flag 2 + n, so packs 1, 2 and 3 read flags 3, 4 and 5.
        const bool taken = P::getFlag(2 + n);
        buttons_[size_t(n - 1)]->setEnabled(!taken);
        forSale_[size_t(n - 1)]->setVisible(!taken);
        sold_[size_t(n - 1)]->setVisible(taken);
    }
    // A locked free pack keeps its button enabled, because the tap has to reach onButton to shake
    // the padlock.
    for (int n = 2; n <= 3; ++n)
        locks_[size_t(n - 1)]->setVisible(!P::getFlag(kBought));
}

void LayerPandaHomeShop::playUnlock()
{
    // The flags are read before the frames start, so flag 3 must be stored by the time this is
    // called.
    updateView();
    parts_.timeline->play(110, 129, false);
}

void LayerPandaHomeShop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        if (!close_->isEnabled())
            return;
        close_->setEnabled(false);
        closeWithFrames(this, parts_.timeline.get(), 230, 250, 1.0f / 3.0f);
        return;
    }
    if (tag == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        // Nothing is paid and no flag is set at this point; the pack keeps its "for sale" look
        // after the tap.
        sendJavaMessage(kProductCode);
        return;
    }
    if (tag != 2 && tag != 3)
        return;
    if (!P::getFlag(kBought))
    {
        playSound("twostoryOnto_ins_one_to_many");
        shake(tag);
        return;
    }
    claim(tag);
}

void LayerPandaHomeShop::shake(int n)
{
    // The guard is static, so it is shared by all shop instances and is indexed from pack 2. It
    // stops a second tap from starting another rotation on top of the running one.
    bool& guard = shaking_[size_t(n - 2)];
    if (guard)
        return;
    guard = true;
    eng::Node* lock = locks_[size_t(n - 1)];
    // The swing dies down around zero: pack 2 turns to -20, 16, -10, 5 and 0 degrees, pack 3 to
    // -16, 12, -6, 3 and 0. With the opening delay it takes 0.967 s, and only then is the guard
    // released.
    const float a = n == 2 ? 20.0f : 16.0f;
    const float b = n == 2 ? 16.0f : 12.0f;
    const float c = n == 2 ? 10.0f : 6.0f;
    const float d = n == 2 ? 5.0f : 3.0f;
    lock->runAction(eng::seq(eng::delay(0.3f), eng::rotateTo(0.133f, -a), eng::rotateTo(0.2f, b),
                             eng::rotateTo(0.167f, -c), eng::rotateTo(0.1f, d), eng::rotateTo(0.067f, 0),
                             eng::callFunc([n] { shaking_[size_t(n - 2)] = false; })));
}

void LayerPandaHomeShop::claim(int n)
{
    // A free pack pays only while its flag is still clear: a second shop, or a tap that arrives
    // after the claim, pays nothing.
    const int flag = n == 2 ? 4 : 5;
    if (P::getFlag(flag))
    {
        ENG_LOGW("panda home shop: pack %d is claimed already; nothing paid", n);
        updateView();
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // Close stays disabled until the last delayed step, because the steps in between still use
    // this layer's panel and timeline.
    close_->setEnabled(false);
    buttons_[size_t(n - 1)]->setEnabled(false);

    const auto& items = P::shopRewardItems[size_t(n - 1)];
    const auto& counts = P::shopRewardItemsCount[size_t(n - 1)];
    bool both = false;
    {
        // The claim flag, the rewards and a possible reset of the flags are written inside one
        // batch, with a single commit at the end.
        eng::KeyValueStore::Batch batch;
        for (int i = 0; i < 3; ++i)
            if (items[size_t(i)] == 11)
                heldCoins_.add(counts[size_t(i)]);
        P::setBought(flag);
        for (int i = 0; i < 3; ++i)
            payPandaReward(items[size_t(i)], counts[size_t(i)]);
        // This must be read after setBought, so that it counts the present claim, and before
        // clearShopFlags, which wipes what it reads. The result also steers the rest of the
        // method.
        both = P::getFlag(4) && P::getFlag(5);
        if (both)
            P::clearShopFlags();
        batch.commit();
    }
    if (both)
    {
        // The packs show their start looks again only once the reset frames have run.
        forSale_[size_t(n - 1)]->setVisible(false);
        sold_[size_t(n - 1)]->setVisible(true);
    }
    else
        updateView();

    // Effects are attached to the parent when there is one, so they are not children of this
    // popup.
    eng::Node* host = parent() ? parent() : this;
    const float off = float(UiTheme::layoutOffsetX());
    const auto cell = [this, n](int i) { return tableChild<eng::Node>(packs_[size_t(n - 1)], 1233, i)->toWorld({}); };
    for (int i = 0; i < 3; ++i)
    {
        const int item = items[size_t(i)];
        const int count = counts[size_t(i)];
        // Pack 2 sends its items off at 0, 0.2 and 0.4 s; pack 3 sends the first two together and
        // the third at 0.4 s. The coin effect does not use this value and starts at once.
        const float delay = n == 2 ? 0.2f * float(i) : (i == 2 ? 0.4f : 0.0f);
        if (item == 11)
        {
            const eng::Vec2 from = n == 2 ? eng::Vec2{off + 542.53f, 324.81f} : eng::Vec2{off + 657.8f, 200};
            NodeCoins::showPaidEffect(host, from, kTarget, count, &heldCoins_);
            continue;
        }
        // Cells count from 1. The position is taken now and copied into the delayed call, so later
        // movement of the panel does not shift the start of the flight.
        const eng::Vec2 from = cell(i + 1);
        runAfterDelay(
            this,
            [host, item, count, from]
            {
                playSound("twostoryOnto_com_persistence");
                GameItemStore::flyPaidItemEffect(toGameItem(item), host, from, kTarget, count, 0.6f, false);
            },
            delay);
    }
    if (both)
    {
        // The reset plays in two halves: frames 150 to 173 at 1.4 s, then at 1.783 s the view
        // switches to the cleared flags and frames 173 to 196 follow. The 0.383 s between them
        // equals 23 frames at 60 a second.
        runAfterDelay(
            this, [this] { parts_.timeline->play(150, 173, false); }, 1.4f);
        runAfterDelay(
            this,
            [this]
            {
                updateView();
                parts_.timeline->play(173, 196, false);
            },
            1.4f + 0.383f);
    }
    // Close returns at 1.4 s, or at 2.117 s when the reset frames have to finish first. The board
    // and the ticket label are refreshed at the same moment.
    runAfterDelay(
        this,
        [this]
        {
            close_->setEnabled(true);
            refreshOthers();
        },
        both ? 2.117f : 1.4f);
}

void LayerPandaHomeShop::refreshOthers()
{
    // Either layer may be absent; a null result simply skips its refresh.
    if (LayerPandaHome* board = pandaBoard(this))
        board->updateView();
    if (auto* rewards = dynamic_cast<LayerPandaHomeRewards*>(pandaSibling(this, LayerPandaHomeRewards::kNameEntry)))
        rewards->updateTicketText();
}
