#include "src/home/LayerDecorateHomePackBought.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;
} // namespace

int LayerDecorateHomePackBought::buyIndex = 0;

LayerDecorateHomePackBought* LayerDecorateHomePackBought::create()
{
    return eng::makeObject<LayerDecorateHomePackBought>();
}

bool LayerDecorateHomePackBought::hasUnclaimed()
{
    for (int p = kFirstProduct; p < kFirstProduct + 4; ++p)
        if (OwedPurchases::hasUnclaimed(p))
            return true;
    return false;
}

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
    pack_ = claim_.holds() ? std::clamp(claim_.pack().detail, 0, 3) : std::clamp(buyIndex, 0, 3);
    if (!claim_.holds())
        ENG_LOGW("decorate home pack popup opened with no pack owed; it shows pack %d and pays nothing", pack_);

    const PopupParts parts = decorate_home::openPopup(this, 5577, kRootName, 0, 20, 170);
    timeline_ = parts.timeline;
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 3);
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 111), 17);
    const std::vector<Item> listed = D::offerPack(pack_, false);
    for (int k = 1; k <= 4; ++k)
    {
        eng::Node* panel = atN(parts.panel, 102, k);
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
    button_->setEnabled(false);
    const std::vector<Item> paid = claim_.collect();
    const std::vector<Item> listed = D::offerPack(pack_, false);
    eng::Node* host = parent();
    if (host && !paid.empty())
        for (size_t i = 0; i < paid.size() && i < slots_.size(); ++i)
        {
            eng::Vec2 from = slots_[i]->toWorld({0, 0});
            if (i < listed.size() && listed[i].item == GameItem::CoinBag)
                from.x += 145;
            const std::vector<Item> one = {paid[i]};
            if (paid[i].item == GameItem::Coins)
                decorate_home::flyPaid(host, one, {from}, 0);
            else
                runAfterDelay(
                    this, [host, one, from] { decorate_home::flyPaid(host, one, {from}, 0, 0.5f); },
                    0.3f + 0.2f * float(i));
        }
    const float settle = 0.417f + 0.2f * float(listed.size());
    runAction(eng::seq(eng::delay(0.5f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_thi_tall");
                               if (timeline_)
                                   timeline_->play(80, 100, false);
                           }),
                       eng::delay(std::max(settle - 0.5f, 0.0f)),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               if (D* board = D::findBoard(host))
                                   board->updateView();
                               // The next owed pack's popup follows.
                               setName("");
                               showNext(host);
                           }),
                       eng::removeSelf()));
}
