/*
 * Shows a bought ticket pack and pays it when the button is tapped. init() takes one owed purchase
 * as a claim and fills the panel of its pack; onButton() collects the claim, flies the items from
 * their slots and closes. The end of the closing calls showNext(), so several owed packs are shown
 * one after another. The claim decides what is paid, while packItems() supplies what is shown.
 */
#include "src/home/LayerDecorateHomePackBought.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;
} // namespace

// The pack to show when init() finds no owed purchase to claim.
int LayerDecorateHomePackBought::buyIndex = 0;

std::vector<Item> LayerDecorateHomePackBought::packItems(int pack)
{
    std::vector<Item> items;
    if (pack < 0 || pack >= kPacks)
    {
        ENG_LOGW("decorate home: no ticket pack %d; nothing shown or paid", pack);
        return items;
    }
    // The tables are flat, with kPackSlots entries per pack, of which maxIndex gives the number in
    // use. With 4 slots per pack, pack 2 would start at entry 8.
    for (int k = 0; k < maxIndex[size_t(pack)]; ++k)
        items.push_back({gameItem[size_t(kPackSlots * pack + k)], rewardCount[size_t(kPackSlots * pack + k)]});
    return items;
}

LayerDecorateHomePackBought* LayerDecorateHomePackBought::create()
{
    return eng::makeObject<LayerDecorateHomePackBought>();
}

// The event's packs are four products in a row from kFirstProduct.
bool LayerDecorateHomePackBought::hasUnclaimed()
{
    for (int p = kFirstProduct; p < kFirstProduct + 4; ++p)
        if (OwedPurchases::hasUnclaimed(p))
            return true;
    return false;
}

// At most one such popup stands under a parent, found by its name. nullptr also means that nothing
// is owed.
LayerDecorateHomePackBought* LayerDecorateHomePackBought::showNext(eng::Node* parent)
{
    if (!parent || parent->childByName(kName) || !hasUnclaimed())
        return nullptr;
    LayerDecorateHomePackBought* popup = create();
    if (popup)
        parent->addChild(popup, 0, kName);
    return popup;
}

bool LayerDecorateHomePackBought::init()
{
    if (!Node::init())
        return false;
    // An owed pack that no other popup holds.
    for (int p = kFirstProduct; p < kFirstProduct + 4 && !claim_.holds(); ++p)
        if (OwedPurchases::hasUnclaimed(p))
            claim_ = OwedPurchases::take(p);
    // The pack a claim holds is its product's; without one, the last reported pack is shown and
    // nothing is paid (a pack outside 0..3 shows no panel).
    pack_ = claim_.holds() ? claim_.pack().product - kFirstProduct : buyIndex;
    if (!claim_.holds())
        ENG_LOGW("decorate home pack popup opened with no pack owed; it shows pack %d and pays nothing", pack_);

    const PopupParts parts = decorate_home::openPopup(this, 5577, kRootName, 0, 20, 170);
    timeline_ = parts.timeline;
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 3);
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 111), 17);
    const std::vector<Item> listed = packItems(pack_);
    for (int k = 1; k <= kPacks; ++k)
    {
        eng::Node* panel = atN(parts.panel, 102, k);
        // Panels count from 1 and packs from 0, so pack 2 shows panel 3 and the others are hidden.
        panel->setVisible(k == pack_ + 1);
        if (k != pack_ + 1)
            continue;
        for (size_t i = 0; i < listed.size(); ++i)
        {
            eng::Node* slot = atN(panel, 103, int(i) + 1);
            slots_.push_back(slot);
            eng::Node* icon = decorate_home::fillSlot(slot, listed[i].item, listed[i].count, 15, 1.0f);
            if (!icon)
                continue;
            auto* label = dynamic_cast<eng::ui::Text*>(icon->seekByName("Text"));
            if (!label)
                continue;
            label->setScale(1.1f);
            // A bag hides the label on its icon and puts its amount in the panel's own text; coins
            // and other items use the icon's label.
            if (listed[i].item == GameItem::CoinBag)
            {
                icon->setScale(0.55f);
                label->setVisible(false);
                at<eng::ui::Text>(panel, 104)->setText(LangText::formatThousands(listed[i].count));
            }
            else if (listed[i].item == GameItem::Coins)
                label->setText(LangText::formatThousands(listed[i].count));
            else
                label->setText("X" + std::to_string(listed[i].count));
        }
    }
    return true;
}

void LayerDecorateHomePackBought::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    // Disabled before the collect, so a second tap cannot reach it.
    button_->setEnabled(false);
    // The collect pays the owed pack and clears it in one batch; the flights only show it: coins
    // at once (item 21 from 145 px right of its slot), the others 0.3 + 0.2 k s after the tap.
    const std::vector<Item> paid = claim_.collect();
    // Still names the bag as a bag, which the paid list need not do; entry k of both lists belongs
    // to slot k.
    const std::vector<Item> listed = packItems(pack_);
    eng::Node* host = parent();
    // Without a parent the flights are skipped, but the pack has already been collected.
    if (host)
        for (size_t k = 0; k < paid.size() && k < slots_.size(); ++k)
        {
            eng::Vec2 from = slots_[k]->toWorld({0, 0});
            if (k < listed.size() && listed[k].item == GameItem::CoinBag)
                from.x += 145;
            // A list of its own for each flight, copied into the delayed call because that runs
            // after this method has returned.
            const std::vector<Item> one = {paid[k]};
            if (paid[k].item == GameItem::Coins)
                decorate_home::flyPaid(host, one, {from}, 0);
            else
                runAfterDelay(
                    this, [host, one, from] { decorate_home::flyPaid(host, one, {from}, 0, 0.5f); },
                    0.3f + 0.2f * float(k));
        }
    // The wait grows with the number of items because the delayed flights run on this node and
    // must start before it is removed. With 3 items the last starts at 0.7 s, while the delays
    // here alone add up to about 1.5 s.
    runAction(eng::seq(eng::delay(0.5f), closingFramesStep(timeline_.get()),
                       eng::delay(25.0f / 60.0f + 0.2f * float(listed.size())),
                       eng::callFunc(
                           [this]
                           {
                               // Fetched again at the end of the closing instead of relying on the
                               // parent seen at the tap.
                               eng::Node* host = parent();
                               if (D* board = D::findBoard(host))
                                   board->updateView();
                               // The next owed pack's popup follows.
                               setName("");
                               // This popup is still a child of the host here, and showNext()
                               // gives up when it finds kName, so the name has to be cleared
                               // first.
                               showNext(host);
                           }),
                       eng::removeSelf()));
}
