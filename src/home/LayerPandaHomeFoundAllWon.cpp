/*
 * Shows the three top rewards, pays them at the tap if the find stage is TopOwed, and then opens
 * the restart popup. init remembers the slots that onButton later uses as flight starts. The first
 * reward is handled apart from the other two throughout: its amount has its own label and its own
 * coin effect, while the others fly as items from their slots. Payment and the step back to stage
 * None share one batch, and the closing sequence runs whether or not anything was paid.
 */
#include "src/home/LayerPandaHomeFoundAllWon.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeRestart.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
using P = LayerPandaHome;
constexpr eng::Vec2 kTarget{65, 660};
} // namespace

LayerPandaHomeFoundAllWon* LayerPandaHomeFoundAllWon::create()
{
    return eng::makeObject<LayerPandaHomeFoundAllWon>();
}

bool LayerPandaHomeFoundAllWon::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1369), 0, 20, 220, "twostoryOnto_jud_abstraction");
    eng::Node* panel = parts_.panel;
    setHomeTitle(panel, 644);
    LangText::setLangStringById(tableChild<eng::ui::Text>(panel, 111), 648);
    eng::Node* top = tableChild<eng::Node>(panel, 331);
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* slot = tableChild<eng::Node>(top, 901, i + 1);
        slots_[size_t(i)] = slot;
        eng::Node* icon = GameItemStore::getNode(toGameItem(P::topRewardItems[size_t(i)]),
                                                 P::topRewardItemsCounts[size_t(i)], 15, false);
        // A reward without an icon leaves its slot empty; the slot is already in slots_, so its
        // flight still has a start point.
        if (!icon)
            continue;
        icon->setScale(i == 0 ? 0.52f : 0.6f);
        if (eng::Node* text = icon->childByName("Text"))
        {
            text->setScale(1.2f);
            // The first icon hides its own count because the separate label below shows that
            // amount with thousands formatting.
            text->setVisible(i != 0);
        }
        slot->addChild(icon);
    }
    tableChild<eng::ui::Text>(top, 1167)->setText(LangText::formatThousands(P::topRewardItemsCounts[0]));
    collect_ = bindTextButton(tableChild<eng::ui::Button>(panel, 136), 0, 144,
                              [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeFoundAllWon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !collect_->isEnabled())
        return;
    // Disabled at once, so further taps are refused while the closing sequence runs.
    collect_->setEnabled(false);
    // Paid once, while the top reward is owed, with the step after it.
    const bool owed = P::getFind().stage == P::FindStage::TopOwed;
    if (owed)
    {
        const int coins = P::topRewardItemsCounts[0];
        // The coins are entered as held before the payment, and the coin effect below gets the
        // same counter.
        heldCoins_.add(coins);
        eng::KeyValueStore::Batch batch;
        // All three rewards are paid here, the coins included; the effects that follow are only
        // for show.
        for (int i = 0; i < 3; ++i)
            payPandaReward(P::topRewardItems[size_t(i)], P::topRewardItemsCounts[size_t(i)]);
        // With the stage back at None, a later tap on another copy of this popup finds nothing
        // owed.
        P::setFindStage(P::FindStage::None);
        batch.commit();
        eng::Node* host = parent() ? parent() : this;
        const float off = float(UiTheme::layoutOffsetX());
        // The start is a fixed layout point shifted by the horizontal layout offset, not the
        // position of slot 0.
        NodeCoins::showPaidEffect(host, {off + 530.83f, 340.76f}, kTarget, coins, &heldCoins_);
        // Starts at 1 because the coin effect above already stands for reward 0. The two flights
        // leave at 0.2 and 0.4 s, before the closing frames start at 0.6 s.
        for (int i = 1; i < 3; ++i)
        {
            const Item reward = pandaReward(P::topRewardItems[size_t(i)], P::topRewardItemsCounts[size_t(i)]);
            const eng::Vec2 from = slots_[size_t(i)]->toWorld({});
            runAfterDelay(
                this,
                [host, reward, from]
                {
                    playSound("twostoryOnto_com_persistence");
                    // No held counter is passed, since heldCoins_ covers just the amount of reward
                    // 0.
                    GameItemStore::flyPaidItemEffect(reward.item, host, from, kTarget, reward.count, 0.6f, false);
                },
                0.2f * float(i));
        }
    }
    else
        ENG_LOGW("panda home top reward collected with none owed; nothing paid");
    eng::Ptr<LayerPandaHomeFoundAllWon> self(this);
    runAction(eng::seq(eng::delay(0.6f), closingFramesStep(parts_.timeline.get()), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self] {
                               addPandaPopupOnce(self.get(), LayerPandaHomeRestart::kNameEntry,
                                                 [] { return LayerPandaHomeRestart::create(); });
                           }),
                       eng::removeSelf()));
}
