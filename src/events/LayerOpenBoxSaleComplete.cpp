/*
 * Pays a bought sale pack and shows the items flying off. init takes the owed claim and draws the
 * pack; the button collects the claim, starts one flight per paid entry and leaves after
 * refreshing the event layer. The payment is made by collect() alone, and the flights take their
 * items and counts from what it returned. If the popup is destroyed while the claim is still held,
 * the destructor collects it instead.
 */
#include "src/events/LayerOpenBoxSaleComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
}

std::vector<Item> LayerOpenBoxSaleComplete::pack()
{
    std::vector<Item> items;
    // Keeps the order of the sale's entries, which the popup relies on to match entry k with slot
    // k.
    for (int k = 0; k < 4; ++k)
        items.push_back({B::saleRewardItems[k], 2 * B::saleRewardItemsCounts[k]});
    return items;
}

LayerOpenBoxSaleComplete* LayerOpenBoxSaleComplete::create()
{
    return eng::makeObject<LayerOpenBoxSaleComplete>();
}

LayerOpenBoxSaleComplete::~LayerOpenBoxSaleComplete()
{
    // The holds() test keeps a claim already collected by the button from being collected again
    // here.
    if (claim_.holds())
    {
        ENG_LOGI("open box sale popup left before its claim; the pack is paid now");
        claim_.collect();
    }
}

bool LayerOpenBoxSaleComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // Taken before the layout is built, so the destructor covers the claim from this point on.
    claim_ = OwedPurchases::take(B::kSaleProduct);
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxSaleCompleteRoot", 0, 25);
    timeline_ = parts.timeline;
    loopFramesAfter(this, timeline_.get(), 25, 165, 0.4166667f);
    showTitlePair(parts.root, "title_picture", "title", LangText::getString(B::kTextFile, 24));
    // The icons come from pack() and not from the claim, so the slots are filled even when nothing
    // is owed.
    const std::vector<Item> items = pack();
    for (size_t k = 0; k < slots_.size(); ++k)
    {
        eng::Node* slot = child<eng::Node>(parts.root, "slot_" + std::to_string(k + 1));
        slots_[k] = slot;
        if (eng::Node* icon = GameItemStore::getNode(items[k].item, items[k].count, 12, false))
        {
            icon->setScale(0.7f);
            slot->addChild(icon);
        }
    }
    button_ = bindTitledButton(child<eng::ui::Button>(parts.root, "claim"), 0, 3,
                               [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxSaleComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    playSound("twostoryOnto_htt_zoo");
    int coins = 0;
    // The coins are summed before collect(), while the claim still has its pack, and are added to
    // heldCoins_ only if the claim holds. The coin flight below is given the same heldCoins_.
    for (const Item& item : claim_.pack().items)
        if (item.item == GameItem::Coins)
            coins += item.count;
    if (claim_.holds())
        heldCoins_.add(coins);
    const std::vector<Item> paid = claim_.collect();
    if (paid.empty())
        ENG_LOGW("open box sale claimed with nothing owed; nothing paid");
    if (eng::Node* host = parent())
        for (size_t k = 0; k < paid.size() && k < slots_.size(); ++k)
        {
            const Item item = paid[k];
            // The effects are placed in the parent, so the slot's origin is converted from its own
            // space to world space and then to the parent's.
            const eng::Vec2 from = host->toNode(slots_[k]->toWorld({0, 0}));
            if (item.item == GameItem::Coins)
            {
                NodeCoins::showPaidEffect(host, from, B::kRewardTarget, item.count, &heldCoins_);
                continue;
            }
            // Flights start 0.2 s apart by slot index, so slot index 3 starts at 0.6 s. They are
            // scheduled on this popup, which stays longer than that: the two delays in the
            // sequence below already make 1 s.
            runAfterDelay(
                this,
                [host, item, from]
                { GameItemStore::flyPaidItemEffect(item.item, host, from, B::kRewardTarget, item.count, 0.6f, false); },
                0.2f * float(k));
        }
    // The event layer is refreshed before removeSelf because the lookup needs parent().
    runAction(eng::seq(eng::delay(0.5f), closingFramesStep(timeline_.get(), 180, 205), eng::delay(0.5f),
                       eng::callFunc(
                           [this]
                           {
                               if (LayerOpenBoxEvent* board = LayerOpenBoxEvent::findBoard(parent()))
                                   board->updateView();
                           }),
                       eng::removeSelf()));
}
