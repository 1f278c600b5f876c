/*
 * Shows the picture just found, counts its coin reward up and pays it at the tap. init restores or
 * draws the amount, and countUp schedules twelve countStep calls. The twelfth enables the button
 * or, for a doubled reward, plays the badge and calls countUp again from base_. doubled_ is used
 * up by that animation, so onButton relies on paid_, which init fixed. After the payment the
 * closing sequence calls the board's flyFoundPicture and removes the popup.
 */
#include "src/home/LayerPandaHomeItemFound.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>
#include <string>

namespace
{
using P = LayerPandaHome;
constexpr eng::Vec2 kTarget{65, 600};
} // namespace

LayerPandaHomeItemFound* LayerPandaHomeItemFound::create()
{
    return eng::makeObject<LayerPandaHomeItemFound>();
}

bool LayerPandaHomeItemFound::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1267), 0, 50, 220, "twostoryOnto_com_firewall");
    panel_ = tableChild<eng::Node>(parts_.root, 41);
    eng::Node* head = tableChild<eng::Node>(panel_, 1271);
    setHomeTitle(tableChild<eng::Node>(head, 1272), 644);
    LangText::setLangStringById(tableChild<eng::ui::Text>(head, 111), 645);
    const int found = P::getPicturesFound();
    // The count of pictures found before this one is also its zero-based index: 6 found loads
    // image 7. A count of 30 has no next picture and falls back to image 1.
    const int number = found >= 0 && found < P::kPictures ? found + 1 : 1;
    tableChild<eng::ui::Image>(tableChild<eng::Node>(panel_, 1279), 1280)
        ->loadTexture("shape/constructor/lady/panda_home_item_bs" + std::to_string(number) + ".png");
    coins_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel_, 1281), 1282);
    coins_->setText("0");
    badge_ = tableChild<eng::Node>(panel_, 1283);
    badge_->setVisible(false);
    collect_ = tableChild<eng::ui::Button>(panel_, 284);
    wireHomeButton(collect_, 1, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // The button starts disabled and at scale 0; countStep brings it up once the last count has
    // ended.
    collect_->setEnabled(false);
    collect_->setScale(0);
    UiTheme::updateButton85Theme(collect_);
    LangText::setLangStringById(tableChild<eng::ui::Text>(collect_, 1285), 144);

    // The reward is drawn once per find and kept with it.
    P::FindRecord find = P::getFind();
    // A base above 0 means the amount was drawn earlier and must be offered again. A found picture
    // with base 0 gets its draw now.
    if (find.stage == P::FindStage::Found && find.base > 0)
    {
        base_ = find.base;
        doubled_ = find.doubled;
    }
    else
    {
        // The first two pictures give 1000. Later ones give 1000 to 7000 in steps of 100: a
        // remainder of 25 makes 3500.
        base_ = found <= 1 ? 1000 : (eng::random::next() % 61) * 100 + 1000;
        doubled_ = eng::random::next() % 100 >= 91;
        // Stored just for a pending find. In other stages the drawn amount is shown but onButton
        // does not pay it.
        if (find.stage == P::FindStage::Found)
            P::setFind({P::FindStage::Found, base_, doubled_});
    }
    // Worked out here because countStep clears doubled_ before the button can be pressed.
    paid_ = doubled_ ? 2 * base_ : base_;

    runAfterDelay(
        this,
        [this]
        {
            playSound("twostoryOnto_glo_ski");
            countUp(0);
        },
        0.25f);
    return true;
}

void LayerPandaHomeItemFound::countUp(int start)
{
    coins_->setText(LangText::formatThousands(start));
    coins_->setTag(0);
    // All twelve steps are scheduled at once, the last at 0.8 s. A second run is started from the
    // badge sequence, after the first has ended, so the two do not mix.
    for (int b = 1; b <= 12; ++b)
        runAfterDelay(
            this, [this, start, b] { countStep(start, b); }, float(b) / 15.0f);
}

void LayerPandaHomeItemFound::countStep(int start, int b)
{
    coins_->setTag(b);
    if (b < 12)
    {
        // The values in between are for show: their last two digits are made from the step so that
        // they keep changing. With base 1000 and start 0, step 5 gives c = 416 and shows 400 + 55
        // + 20 = 475. Step 12 then writes the exact sum.
        const int c = int(std::floor(float(base_) / 12.0f * float(b)));
        coins_->setText(LangText::formatThousands(100 * (c / 100) + 11 * (b % 10) + 20 + start));
        if (b == 6)
            addParticle(coins_, "unique/shor_thriller.plist", {0.5f, 0.5f}, {coins_->contentSize().width / 2, 38},
                        1.0f);
        return;
    }
    coins_->setText(LangText::formatThousands(base_ + start));
    if (!doubled_)
    {
        collect_->setEnabled(true);
        collect_->runAction(eng::seq(eng::scaleTo(0.3f, 1.1f), eng::scaleTo(0.1f, 1.0f)));
        return;
    }
    // Cleared so that the second run ends in the branch above and enables the button. With base
    // 1500 the first run ends at 1500 and the second at 3000, which equals paid_.
    doubled_ = false;
    badge_->setScale(0.1f);
    badge_->setVisible(false);
    eng::Ptr<LayerPandaHomeItemFound> self(this);
    // The badge appears after 0.5 s, jumps towards the coins and hides after celebrate; the second
    // count starts just after that.
    badge_->runAction(eng::seq(eng::delay(0.5f), eng::callFunc([] { playSound("twostoryOnto_par_table_level"); }),
                               eng::show(), eng::scaleTo(0.233f, 1.1f), eng::delay(0.1f), eng::scaleTo(0.167f, 1.0f),
                               eng::delay(0.833f), eng::jumpTo(0.75f, {30, -98}, 120, 1),
                               eng::callFunc([self] { self->celebrate(); }), eng::delay(0.117f), eng::hide(),
                               eng::delay(0.25f),
                               eng::callFunc(
                                   [self]
                                   {
                                       playSound("twostoryOnto_glo_ski");
                                       self->countUp(self->base_);
                                   })));
}

void LayerPandaHomeItemFound::celebrate()
{
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(1286));
    panel_->addChild(effect, 5);
    effect->runTimeline()->play(0, 60, false);
    // The effect is removed on its own timer after one second, so nothing has to keep a pointer to
    // it.
    effect->runAction(eng::seq(eng::delay(1.0f), eng::removeSelf()));
}

void LayerPandaHomeItemFound::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 1 || !collect_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    // Disabled before the stage is checked, so one popup runs its closing sequence once.
    collect_->setEnabled(false);
    // The coins and the step of the find are written together; a find already paid pays nothing.
    if (P::getFind().stage == P::FindStage::Found)
    {
        heldCoins_.add(paid_);
        eng::KeyValueStore::Batch batch;
        CoinBalance::addCoins(paid_);
        // doubled_ is already false here, so doubling is recovered from the amounts: 3000 paid on
        // a base of 1500 stores true. This works because the base is above 0.
        P::setFind({P::FindStage::CoinsPaid, base_, paid_ != base_});
        batch.commit();
        eng::Node* host = parent() ? parent() : this;
        NodeCoins::showPaidEffect(host, {float(UiTheme::layoutOffsetX()) + 640, 278}, kTarget, paid_, &heldCoins_);
    }
    else
        ENG_LOGW("panda home find popup collected with no unpaid find; nothing paid");
    eng::Ptr<LayerPandaHomeItemFound> self(this);
    runAction(eng::seq(eng::delay(1.0f), closingFramesStep(parts_.timeline.get(), 180, 204), eng::delay(0.4f),
                       eng::hide(), eng::delay(0.1f),
                       eng::callFunc(
                           [self]
                           {
                               // If no board is found the picture does not fly, but the popup
                               // still removes itself.
                               if (LayerPandaHome* board = pandaBoard(self.get()))
                                   board->flyFoundPicture();
                           }),
                       eng::removeSelf()));
}
