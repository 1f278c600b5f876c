/*
 * Shows the bought shop pack and pays it when its button is pressed. init takes the owed purchase
 * into claim_ and fills three slots from the shop tables. onButton collects the claim, flies what
 * was paid and plays the closing frames; then it refreshes the board, the rewards popup and the
 * shop, and asks for the next owed pack before the popup removes itself.
 */
#include "src/home/LayerDecorateHomeShopComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeRewards.h"
#include "src/home/LayerDecorateHomeShop.h"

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

LayerDecorateHomeShopComplete* LayerDecorateHomeShopComplete::create()
{
    return eng::makeObject<LayerDecorateHomeShopComplete>();
}

bool LayerDecorateHomeShopComplete::init()
{
    if (!Node::init())
        return false;
    claim_ = OwedPurchases::take(D::kPackProduct);
    const PopupParts parts = decorate_home::openPopup(this, 5548, kRootName, 0, 20, 170);
    timeline_ = parts.timeline;
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 36);
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 111), 17);
    for (int i = 0; i < 3; ++i)
        slots_[size_t(i)] = atN(parts.panel, 102, i + 1);
    // The first slot is a plain number with thousands separators and the other two go through
    // fillSlot. All three amounts come from row 0 of the shop tables, not from the claim.
    at<eng::ui::Text>(slots_[0], 104)->setText(LangText::formatThousands(D::shopRewardItemsCount[0][0]));
    for (int i = 1; i < 3; ++i)
        decorate_home::fillSlot(slots_[size_t(i)], D::shopRewardItems[0][i], D::shopRewardItemsCount[0][i], 5, 1.0f);
    return true;
}

void LayerDecorateHomeShopComplete::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    // Disabled before collecting, so that a second press stops at the check above and neither
    // collects nor starts the closing steps again.
    button_->setEnabled(false);
    // The claim is collected before any animation, and the flights use the list it returns. An
    // empty list is logged, and the popup still closes as usual.
    const std::vector<Item> paid = claim_.collect();
    if (paid.empty())
        ENG_LOGW("decorate home pack collected with nothing owed; nothing paid");
    std::vector<eng::Vec2> from;
    for (eng::Node* slot : slots_)
        from.push_back(slot->toWorld({0, 0}));
    decorate_home::flyPaid(parent(), paid, from, 0.2f, 0.6f);
    // Removal has to stay last, because the callback before it needs parent() to reach the host.
    runAction(eng::seq(eng::delay(0.5f), closingFramesStep(timeline_.get()), eng::delay(0.5f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               // The board, the rewards popup and the shop are looked up
                               // separately, and one that isn't open is skipped.
                               if (D* board = D::findBoard(host))
                                   board->updateView();
                               if (!host)
                                   return;
                               if (auto* r = host->childAs<LayerDecorateHomeRewards>(
                                       getTableString(LayerDecorateHomeRewards::kNameEntry)))
                                   r->updateTicketText();
                               if (auto* shop = host->childAs<LayerDecorateHomeShop>(
                                       getTableString(LayerDecorateHomeShop::kNameEntry)))
                                   shop->playUnlock();
                               // A pack bought while this popup was open follows.
                               setName("");
                               // This popup is still a child of the host at this point, so its
                               // name is changed before the next owed pack is asked for.
                               D::showOwedPacks(host);
                           }),
                       eng::hide(), eng::removeSelf()));
}
