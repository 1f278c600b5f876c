/*
 * Pays a purchased journey pack and shows it in a popup, as two separate paths joined by the
 * owed-purchase record. grantPack adds the items, extends the mode and records the bonus dice;
 * build later takes that record as a claim and lists the same packItems. The OK button hands the
 * claim on to the dice bonus layer. payOwedBonusDice collects whatever records were left
 * unclaimed. All of them rely on one mapping, product = code - 50.
 */
#include "src/boardgames/AsiaJourneyPackComplete.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopCompleteDice.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using J = LayerAsiaJourneyEvent;
using G = GameItem;

bool validCode(int code)
{
    return code >= 90 && code <= 95;
}
} // namespace

// Both the payment and the popup read this table, so a change here alters what is paid and what is
// shown together. The number of items matters too: the third pack of each mode has four, the
// others three, which is what the slots in build have room for.
std::vector<Item> AsiaJourneyPackComplete::packItems(int code)
{
    // The tag-3 super-dice pack shows 8 of item 3 and pays the same 8.
    switch (code)
    {
    case 90:
        return {{G::Undo, 5}, {G::AddFiveCards, 3}, {G::AsiaJourneyDice, 5}};
    case 91:
        return {{G::WildCard, 4}, {G::StartBooster1, 4}, {G::AsiaJourneyDice, 9}};
    case 92:
        return {{G::WildCard, 5}, {G::AddFiveCards, 5}, {G::StartBooster4, 5}, {G::AsiaJourneyDice, 15}};
    case 93:
        return {{G::StartBooster2, 2}, {G::AddFiveCards, 2}, {G::AsiaJourneyDice, 6}};
    case 94:
        return {{G::WildCard, 3}, {G::StartBooster1, 3}, {G::AsiaJourneyDice, 12}};
    case 95:
        return {{G::WildCard, 5}, {G::AddFiveCards, 4}, {G::StartBooster1, 8}, {G::AsiaJourneyDice, 20}};
    default:
        return {};
    }
}

void AsiaJourneyPackComplete::grantPack(int code)
{
    // The check stands before any payment because the mode choice below has no range of its own: a
    // code above 95 would otherwise extend the super-dice mode without paying an item.
    if (!validCode(code))
    {
        ENG_LOGW("journey pack code %d is outside 90..95; nothing paid", code);
        return;
    }
    for (const Item& item : packItems(code))
        GameItemStore::addCount(item.item, item.count);
    if (code >= 93)
        J::extendSuperDiceMode();
    else
        J::extendExtraCoinsMode();
    // Codes 90..95 become products 40..45, so code 93 is recorded under 43. build and the loop in
    // payOwedBonusDice use the same numbers and must change with this line.
    OwedPurchases::record(code - 50, {{G::AsiaJourneyDice, kBonusDice}}, code, OwedPurchases::Unclaimed::ShownAgain);
}

int AsiaJourneyPackComplete::payOwedBonusDice()
{
    int paid = 0;
    // One product can be owed several times, so the inner loop runs until nothing unclaimed is
    // left for it, counting each paid claim.
    for (int product = 40; product <= 45; ++product)
        while (OwedPurchases::hasUnclaimed(product))
        {
            OwedPurchases::Claim claim = OwedPurchases::take(product);
            // holds() is tested first, so an empty claim is never collected. Leaving the loop on
            // failure matters: if the record stayed unclaimed, the loop would keep trying it
            // without end.
            if (!claim.holds() || claim.collect().empty())
                break;
            ENG_LOGI("journey bonus dice of product %d owed from an earlier run; paid now", product);
            ++paid;
        }
    return paid;
}

// Gives null before build has set inner_ and for an index outside 0..6; the digit is appended to
// the table's name prefix.
eng::Node* AsiaJourneyPackComplete::slot(int i) const
{
    return inner_ && i >= 0 && i <= 6 ? eng::ui::child<eng::Node>(inner_, getTableString(2992) + std::to_string(i))
                                      : nullptr;
}

bool AsiaJourneyPackComplete::build(const Form& form, int code)
{
    // Each form covers three codes in a row: with firstCode 93 it handles 93, 94 and 95.
    const bool handled = code >= form.firstCode && code < form.firstCode + 3;
    if (handled)
    {
        code_ = code;
        // The claim is held in the popup from here until OK passes it on.
        claim_ = OwedPurchases::take(code - 50);
    }
    else
        ENG_LOGW("journey purchase popup for code %d, outside %d..%d; it shows nothing", code, form.firstCode,
                 form.firstCode + 2);
    const PopupParts parts =
        openPopupLayout(this, getTableString(form.layoutEntry), 0, 20, 170, "twostoryOnto_pla_unknown");
    parts.root->setName(form.rootName);
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(parts.root, 41);
    inner_ = tableChild<eng::Node>(panel, 7);
    LangText::setLangString(tableChild<eng::ui::Text>(inner_, 89), LangText::getString("hit_asia_journey.csv", 62));
    ok_ = tableChild<eng::ui::Button>(inner_, 136);
    ok_->setTag(0);
    ok_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onCompleteTouch(w, e); });
    UiTheme::updateButton85Theme(ok_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(ok_, "Text"), 48);
    LangText::setLangString(tableChild<eng::ui::Text>(inner_, 225),
                            LangText::getString("hit_asia_journey.csv", form.labelText));
    for (int i = 0; i <= 6; ++i)
        slot(i)->setScale(0.6f);
    // An unhandled code still gets a complete popup whose OK works; only the reward cells are left
    // out and code_ stays 0.
    if (!handled)
        return true;
    // Tags 1 and 2 fill slots 0..2, tag 3 slots 3..6, in the pack's order.
    const std::vector<Item> items = packItems(code);
    // Code 95 with firstCode 93 gives 2, so its four items go to slots 3..6; code 91 with
    // firstCode 90 gives 1, so its three items go to slots 0..2.
    const int first = code - form.firstCode == 2 ? 3 : 0;
    for (size_t k = 0; k < items.size(); ++k)
        if (eng::Node* cell = GameItemStore::createRewardCell(items[k].item, items[k].count, 1, true, false, 1.0f))
            slot(first + int(k))->addChild(cell);
    return true;
}

void AsiaJourneyPackComplete::onCompleteTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Set before the closing starts, so further taps during the wait cannot queue a second bonus
    // layer.
    closing_ = true;
    timeline_->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               // This runs before removeSelf, while the popup still has its parent
                               // to put the bonus layer on. The claim is moved only once that
                               // layer exists; without a host or a layer it stays in claim_ and
                               // goes with the popup.
                               eng::Node* host = parent();
                               if (!host)
                                   return;
                               if (auto* dice = LayerAsiaJourneyShopCompleteDice::create())
                               {
                                   host->addChild(dice, 0, LayerAsiaJourneyShopCompleteDice::kNodeName);
                                   dice->pay(std::move(claim_));
                               }
                           }),
                       eng::removeSelf()));
}
