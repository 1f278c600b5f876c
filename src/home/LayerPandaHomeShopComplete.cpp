/*
 * Hands over a purchased pack 1 that is still recorded as owed. Each popup takes one purchase into
 * claim_ when it is initialised, and the collect button pays it out. The layer then plays the
 * effects, unlocks the free packs in an open shop, refreshes the board and the ticket label, and
 * removes itself. showOwed opens such popups again for purchases left from an earlier run. The
 * icons and flights are drawn from the shop tables, whereas the coin total comes from the claim
 * itself.
 */
#include "src/home/LayerPandaHomeShopComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeRewards.h"
#include "src/home/LayerPandaHomeShop.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
using P = LayerPandaHome;
constexpr eng::Vec2 kTarget{65, 600};
} // namespace

std::vector<Item> LayerPandaHomeShopComplete::pack()
{
    std::vector<Item> items;
    // Index 0 of the shop tables is pack 1, the one sold for money.
    for (int i = 0; i < 3; ++i)
        items.push_back(pandaReward(P::shopRewardItems[0][size_t(i)], P::shopRewardItemsCount[0][size_t(i)]));
    return items;
}

void LayerPandaHomeShopComplete::showOwed(eng::Node* scene)
{
    if (!scene)
        return;
    // Each popup created takes one purchase in its init, so two owed purchases give two popups.
    // The count is read once at the start and falls on every pass, which ends the loop even if
    // create returns null; hasUnclaimed ends it sooner when nothing is left to take.
    for (size_t n = OwedPurchases::owed(kProduct).size(); n > 0 && OwedPurchases::hasUnclaimed(kProduct); --n)
    {
        ENG_LOGI("panda home pack owed from an earlier run; shown again");
        if (LayerPandaHomeShopComplete* popup = create())
            scene->addChild(popup, 0, kNodeName);
    }
}

LayerPandaHomeShopComplete* LayerPandaHomeShopComplete::create()
{
    return eng::makeObject<LayerPandaHomeShopComplete>();
}

bool LayerPandaHomeShopComplete::init()
{
    if (!Node::init())
        return false;
    // The purchase is taken before the layout is opened, and claim_ holds it for this popup until
    // collect. With nothing owed the popup still opens and can be closed by its button.
    claim_ = OwedPurchases::take(kProduct);
    if (!claim_.holds())
        ENG_LOGW("panda home pack popup opened with nothing owed; its collect pays nothing");
    parts_ = openPopupLayout(this, getTableString(1236), 0, 20, 170, "twostoryOnto_pla_unknown");
    eng::Node* panel = parts_.panel;
    collect_ = bindTextButton(tableChild<eng::ui::Button>(panel, 136), 0, 36,
                              [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    showTitlePair(panel, LangText::getString("hit_merge.csv", 39));
    tableChild<eng::ui::Text>(panel, 104)->setText(LangText::formatThousands(P::shopRewardItemsCount[0][0]));
    for (int i = 0; i < 3; ++i)
    {
        // Slots count from 0 here. Each is stored before any skip, as its position is needed later
        // as the start of a flight. Slot 0 gets no icon, since its amount stands in label 104.
        eng::Node* slot = tableChild<eng::Node>(panel, 102, i);
        slots_[size_t(i)] = slot;
        if (i == 0)
            continue;
        eng::Node* icon = GameItemStore::getNode(toGameItem(P::shopRewardItems[0][size_t(i)]),
                                                 P::shopRewardItemsCount[0][size_t(i)], 5, true);
        if (!icon)
            continue;
        icon->setScale(0.75f);
        // The count is a child of the icon and shrinks with it; 0.75 times 1.3 brings it back to
        // about 0.98.
        if (eng::Node* count = icon->childByName(getTableString(104)))
            count->setScale(1.3f);
        slot->addChild(icon);
    }
    return true;
}

void LayerPandaHomeShopComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !collect_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    // Disabled before anything is paid, so a second tap cannot reach collect again.
    collect_->setEnabled(false);
    int coins = 0;
    // The coins are summed from the claim and held before collect runs, so the amount is already
    // in heldCoins_ when the payout happens.
    for (const Item& item : claim_.pack().items)
        if (item.item == GameItem::Coins)
            coins += item.count;
    heldCoins_.add(coins);
    // An empty result means nothing was paid. The effects are then left out, but the closing
    // sequence below still runs.
    const bool paid = !claim_.collect().empty();
    eng::Node* host = parent() ? parent() : this;
    const float off = float(UiTheme::layoutOffsetX());
    if (paid)
    {
        NodeCoins::showPaidEffect(host, {off + 640, 283}, kTarget, coins, &heldCoins_);
        for (int i = 1; i < 3; ++i)
        {
            const GameItem item = toGameItem(P::shopRewardItems[0][size_t(i)]);
            const int count = P::shopRewardItemsCount[0][size_t(i)];
            // The start point is fixed at the tap. The two flights leave at 0.2 and 0.4 s, before
            // the closing frames begin at 0.5 s.
            const eng::Vec2 from = slots_[size_t(i)]->toWorld({});
            runAfterDelay(
                this,
                [host, item, count, from]
                { GameItemStore::flyPaidItemEffect(item, host, from, kTarget, count, 0.6f, false); },
                0.2f * float(i));
        }
    }
    eng::Ptr<LayerPandaHomeShopComplete> self(this);
    // The order matters: the shop's unlock frames start as this popup is hidden, and the board and
    // tickets refresh a third of a second later. The popup is hidden first and removed last,
    // because the sequence runs on this node and its callbacks look up the siblings from it.
    runAction(eng::seq(eng::delay(0.5f), closingFramesStep(parts_.timeline.get()), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self]
                           {
                               // The pack can be collected with no shop open, for instance after
                               // showOwed; the unlock frames are then skipped.
                               if (auto* shop = dynamic_cast<LayerPandaHomeShop*>(
                                       pandaSibling(self.get(), LayerPandaHomeShop::kNameEntry)))
                                   shop->playUnlock();
                               self->setVisible(false);
                           }),
                       eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self]
                           {
                               if (LayerPandaHome* board = pandaBoard(self.get()))
                                   board->updateView();
                               if (auto* rewards = dynamic_cast<LayerPandaHomeRewards*>(
                                       pandaSibling(self.get(), LayerPandaHomeRewards::kNameEntry)))
                                   rewards->updateTicketText();
                           }),
                       eng::removeSelf()));
}
