/*
 * Sells the pack and pays out the two chests that it unlocks. The stored config slots are the
 * truth: 4 says the pack is bought, 5 and 6 that chest 1 and chest 2 are claimed, and updateView
 * redraws the buttons from them. onButton sends the purchase message, wobbles a locked chest or
 * calls claimChest. claimChest writes payment and flags first and then runs the flights and timed
 * steps as pure show. After the second chest the stored state is already reset while the screen
 * catches up later.
 */
#include "src/home/LayerDecorateHomeShop.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeRewards.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;

// The board and the rewards popup show values that a claim can change; either may be absent under
// this host and is then skipped.
void refreshOthers(eng::Node* host)
{
    if (D* board = D::findBoard(host))
        board->updateView();
    if (host)
        if (auto* rewards =
                host->childAs<LayerDecorateHomeRewards>(getTableString(LayerDecorateHomeRewards::kNameEntry)))
            rewards->updateTicketText();
}
} // namespace

std::array<bool, 2> LayerDecorateHomeShop::wobbling = {false, false};

LayerDecorateHomeShop* LayerDecorateHomeShop::create()
{
    return eng::makeObject<LayerDecorateHomeShop>();
}

bool LayerDecorateHomeShop::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = decorate_home::openPopup(this, 5532, kRootName, 0, 50, 170);
    timeline_ = parts.timeline;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    buttons_[0] = bindCloseButton(at<eng::ui::Button>(parts.panel, 50), handler);
    decorate_home::setTitle(parts.panel, 15);
    // k is the button's tag and its index in buttons_, while panels_ counts from 0: the pack is
    // button 1 on panel 0, the chests are buttons 2 and 3 on panels 1 and 2.
    for (int k = 1; k <= 3; ++k)
    {
        eng::Node* panel = atN(parts.panel, 1229, k);
        panels_[size_t(k - 1)] = panel;
        eng::ui::Button* b = decorate_home::wireButton(panel, 72, k, handler);
        UiTheme::updateButton85Theme(b);
        buttons_[size_t(k)] = b;
        eng::ui::child<eng::Node>(b, "lock")->setVisible(false);
        at(b, 1066)->setVisible(false);
        at(b, 1232)->setVisible(false);
        if (k > 1)
            LangText::setLangStringById(b->title(), 322);
    }
    eng::Skeleton* cat = eng::Skeleton::create("ear_rule/ear_noisy/cat.skel", "ear_rule/ear_noisy/cat.atlas");
    cat->setAnimation(0, "idle", true);
    at(parts.panel, 86)->addChild(cat, 3);
    updateView();
    return true;
}

void LayerDecorateHomeShop::updateView()
{
    const bool bought = D::config(4) != 0;
    for (int k = 1; k <= 3; ++k)
    {
        // Slot 3 + k holds the done flag of button k: 4 for the pack, 5 and 6 for the chests.
        const bool done = D::config(3 + k) != 0;
        eng::ui::Button* b = buttons_[size_t(k)];
        // A chest that is locked but unclaimed stays enabled, since its press has to reach
        // onButton to play the wobble.
        b->setEnabled(!done);
        at(b, 1066)->setVisible(!done);
        at(b, 1232)->setVisible(done);
        if (k > 1)
            eng::ui::child<eng::Node>(b, "lock")->setVisible(!bought);
    }
}

void LayerDecorateHomeShop::playUnlock()
{
    // The buttons are redrawn first, so the unlock frames play over the state as it is now stored.
    updateView();
    if (timeline_)
        timeline_->play(110, 129, false);
}

void LayerDecorateHomeShop::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        buttons_[0]->setEnabled(false);
        decorate_home::closePopup(this, timeline_.get(), 230, 250);
        return;
    }
    if (tag == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        // This only sends the message; nothing is paid or marked as bought here.
        sendJavaMessage(D::kPackMessage);
        return;
    }
    if (tag != 2 && tag != 3)
        return;
    if (D::config(4) == 0)
    {
        playSound("twostoryOnto_ins_one_to_many");
        // Tag 2 uses entry 0 and tag 3 entry 1. While the flag is set further presses play the
        // sound but don't stack a second wobble on the lock.
        bool& flag = wobbling[size_t(tag - 2)];
        if (flag)
            return;
        flag = true;
        static constexpr float kAngles[2][5] = {{-20, 16, -10, 5, 0}, {-16, 12, -6, 3, 0}};
        const float* a = kAngles[tag - 2];
        const auto& t = kWobbleTurns;
        eng::Node* lock = eng::ui::child<eng::Node>(buttons_[size_t(tag)], "lock");
        // The swings shrink and the last angle is 0, which leaves the lock upright; the flag is
        // released only after that turn.
        lock->runAction(eng::seq(eng::delay(kWobbleWait), eng::rotateTo(t[0], a[0]), eng::rotateTo(t[1], a[1]),
                                 eng::rotateTo(t[2], a[2]), eng::rotateTo(t[3], a[3]), eng::rotateTo(t[4], a[4]),
                                 eng::callFunc([tag] { wobbling[size_t(tag - 2)] = false; })));
        return;
    }
    // Tags 2 and 3 become chests 1 and 2.
    claimChest(tag - 1);
}

// Takes chest 1 or 2, which maps to config slot 4 + chest, button chest + 1 and panels_[chest].
// Chest 2, for example, uses slot 6, button 3 and panels_[2].
void LayerDecorateHomeShop::claimChest(int chest)
{
    // A chest already claimed for this purchase pays nothing (a view behind the stored state).
    if (D::config(4 + chest) != 0)
    {
        ENG_LOGW("decorate home shop: chest %d is claimed already; nothing paid", chest);
        updateView();
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    // The close button stays off until the last timed step below turns it on again.
    buttons_[0]->setEnabled(false);
    buttons_[size_t(chest + 1)]->setEnabled(false);
    // The chest pays with its claimed flag in one batch; the flights only show it.
    const std::vector<Item> items = D::shopChest(chest);
    bool both = false;
    {
        eng::KeyValueStore::Batch batch;
        // The claimed flag is set before the test of slots 5 and 6, which counts this claim too:
        // with chest 2 claimed earlier, claiming chest 1 makes both true.
        D::setBought(4 + chest);
        for (const Item& item : items)
            GameItemStore::grantItem(item);
        both = D::config(5) != 0 && D::config(6) != 0;
        if (both)
        {
            // The reset belongs to the same batch as the payment, so the second claim and the
            // shop's return to sale are written together.
            D::clearShop();
        }
        if (!batch.commit())
            ENG_LOGE("decorate home shop: chest %d could not be written", chest);
    }
    if (both)
    {
        // The chests show as claimed until the shop locks them again.
        for (int k = 2; k <= 3; ++k)
        {
            // updateView can't be used here: the stored flags are already cleared, so it would
            // show the chests as locked before the closing frames have played.
            at(buttons_[size_t(k)], 1066)->setVisible(false);
            at(buttons_[size_t(k)], 1232)->setVisible(true);
        }
    }
    else
        updateView();
    eng::Node* host = parent();
    const float x = float(UiTheme::layoutOffsetX()) + 488;
    // The first start point is a fixed spot in the host's space whose height depends on the chest;
    // the other three are the panel's slots 2 to 4.
    std::vector<eng::Vec2> from = {host ? host->toWorld({x, chest == 1 ? 327.79f : 196.0f}) : eng::Vec2{}};
    eng::Node* panel = panels_[size_t(chest)];
    for (int i = 1; i <= 3; ++i)
    {
        eng::Node* slot = atN(panel, 1233, i + 1);
        from.push_back(slot->toWorld({0, 0}));
    }
    // The items were granted in the batch above, so the flights must not pay them again.
    decorate_home::flyPaid(host, items, from, 0.2f, 0.5f);
    if (both)
        runAction(eng::seq(eng::delay(kCloseBack),
                           eng::callFunc(
                               [this]
                               {
                                   if (timeline_)
                                       timeline_->play(150, 173, false);
                               }),
                           eng::delay(kRelock),
                           eng::callFunc(
                               [this]
                               {
                                   // The cleared state is drawn only now, 107/60 s after the
                                   // claim, when frames 150 to 173 have had their time.
                                   updateView();
                                   if (timeline_)
                                       timeline_->play(173, 196, false);
                               })));
    // One claim gives the close button back after 1.4 s. The second takes 127/60 s, 20 frames
    // after the relock step above at 107/60 s.
    runAction(eng::seq(eng::delay(both ? kCloseBackAfterBoth : kCloseBack), eng::callFunc(
                                                                                [this]
                                                                                {
                                                                                    buttons_[0]->setEnabled(true);
                                                                                    refreshOthers(parent());
                                                                                })));
}
