/*
 * Shows a bought pack and pays it when the player claims it. init takes the owed purchase and lays
 * out its tier; collect pays the pack and counts it in the series within one batch. onButton runs
 * collect first and only then plays the flights, closes the popup and moves the board's bar. If
 * the popup goes away unclaimed, the destructor runs the same collect, so a taken purchase is not
 * lost.
 */
#include "src/events/LayerJollySantaShopComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using J = LayerJollySantaEvent;
constexpr eng::Vec2 kTarget{45, 670};
} // namespace

LayerJollySantaShopComplete* LayerJollySantaShopComplete::create()
{
    return eng::makeObject<LayerJollySantaShopComplete>();
}

LayerJollySantaShopComplete::~LayerJollySantaShopComplete()
{
    if (claim_.holds())
    {
        ENG_LOGI("jolly santa pack popup left before its claim; the pack is paid and counted now");
        // Passing null makes findBoard search the running scene, as a node being destroyed can no
        // longer count on its parent.
        if (collect().bonus)
            if (J* board = J::findBoard(nullptr))
                board->haltRun();
    }
}

bool LayerJollySantaShopComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    claim_ = OwedPurchases::take(J::kProduct);
    // The tier comes from the purchase itself, so a change in gift count since buying does not
    // alter what is shown. With nothing owed, the current gift count picks the row.
    tier_ = std::clamp(claim_.holds() ? claim_.pack().detail : J::getGiftCount(), 0, J::kTiers - 1);
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 20);
    timeline_ = parts.timeline;
    static constexpr float kScale[J::kTiers] = {0.8f, 0.7f, 0.68f, 0.65f, 0.65f};
    for (int row = 0; row < J::kTiers; ++row)
    {
        eng::Node* r = child<eng::Node>(parts.root, "tier_" + std::to_string(row));
        r->setVisible(row == tier_);
        if (row != tier_)
            continue;
        eng::Node* coinCell = child<eng::Node>(r, "coins");
        cells_[0] = coinCell;
        if (tier_ >= 3)
            coinCell->setPositionY(-24);
        LangText::setLangString(child<eng::ui::Text>(coinCell, "Text"),
                                LangText::formatThousands(J::shopRewardItemsCount[tier_][0]));
        // The number of cells grows with the tier: tier 0 fills cells 1 and 2, tier 4 fills 1 to
        // 6, each beside the coin cell at index 0. cells_ must have room for the largest tier.
        for (int j = 1; j <= tier_ + 2; ++j)
        {
            eng::Node* cell = child<eng::Node>(r, "cell_" + std::to_string(j));
            cells_[size_t(j)] = cell;
            // When no icon is made the cell stays empty, but it is already in cells_ and still
            // serves as a start point for the flight.
            eng::Node* icon =
                GameItemStore::getNode(J::shopRewardItems[tier_][j], J::shopRewardItemsCount[tier_][j], 5, true);
            if (!icon)
                continue;
            icon->setScale(kScale[tier_]);
            if (eng::Node* text = icon->seekByName("Text"))
                text->setScale(1.1f);
            cell->addChild(icon);
        }
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "label"), 17);
    button_ = bindTitledButton(child<eng::ui::Button>(parts.root, "claim"), 0, 3,
                               [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

J::PackClaim LayerJollySantaShopComplete::collect()
{
    if (!claim_.holds())
    {
        ENG_LOGW("jolly santa pack claimed with nothing owed; nothing paid");
        return {};
    }
    int coins = 0;
    // Sums every coin entry of the pack before it is collected; the same heldCoins_ is later
    // handed to the coin effect.
    for (const Item& item : claim_.pack().items)
        if (item.item == GameItem::Coins)
            coins += item.count;
    // Opened before the payment and committed after the count, so the pack and its step in the
    // series are stored together.
    eng::KeyValueStore::Batch batch;
    heldCoins_.add(coins);
    if (claim_.collect().empty())
        return {};
    const J::PackClaim counted = J::countPackClaim();
    if (!batch.commit())
    {
        ENG_LOGE("jolly santa pack claim could not be written");
        return {};
    }
    return counted;
}

void LayerJollySantaShopComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    button_->setEnabled(false);
    const J::PackClaim counted = collect();
    // A bonus claim has just reset the stored climb, so the board's run is halted at once and not
    // after the closing animation.
    if (counted.bonus)
        if (J* board = J::findBoard(parent()))
            board->haltRun();
    eng::Node* host = parent();
    if (host)
    {
        const std::vector<Item>& items = claim_.pack().items;
        // Items and cells are paired by index, so the pack's order must match the layout, coins
        // first. The second bound guards against a pack with more items than cells.
        for (size_t j = 0; j < items.size() && j < cells_.size(); ++j)
        {
            if (!cells_[j])
                continue;
            const Item item = items[j];
            // The start point is converted to the host's space now, because the effects are played
            // on the host and not on this popup.
            const eng::Vec2 from = host->toNode(cells_[j]->toWorld({0, 0}));
            if (item.item == GameItem::Coins)
            {
                NodeCoins::showPaidEffect(host, from, kTarget, item.count, &heldCoins_);
                continue;
            }
            // Flights start 0.2 s apart: index 1 at 0.2 s, index 6 at 1.2 s. All of them must
            // start before the popup begins closing at 1.6 s, so a longer pack or a wider gap
            // needs a longer wait below.
            runAfterDelay(
                this,
                [host, item, from]
                { GameItemStore::flyPaidItemEffect(item.item, host, from, kTarget, item.count, 0.7f, true); },
                float(j) * 0.2f);
        }
    }
    // The bar moves only once the closing frames and a further 0.5 s have passed, and before
    // removeSelf, while parent() can still lead to the board.
    runAction(eng::seq(eng::delay(1.6f), closingFramesStep(timeline_.get()), eng::delay(0.5f),
                       eng::callFunc(
                           [this, counted]
                           {
                               if (J* board = J::findBoard(parent()))
                                   board->advancePurchaseBar(counted);
                           }),
                       eng::hide(), eng::removeSelf()));
}
