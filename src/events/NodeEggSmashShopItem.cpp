#include "src/events/NodeEggSmashShopItem.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashShop.h"

#include "engine/actions/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace
{
using E = LayerEggSmash;
constexpr int kFirstSlot[5] = {0, 0, 1, 3, 6};
} // namespace

NodeEggSmashShopItem* NodeEggSmashShopItem::create()
{
    return eng::makeObject<NodeEggSmashShopItem>();
}

void NodeEggSmashShopItem::setNodes(eng::Node* row, LayerEggSmashShop* shop)
{
    using eng::ui::child;
    row_ = row;
    shop_ = shop;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(996));
    if (timeline_)
        row_->runAction(timeline_.get());
    eng::Node* body = child<eng::Node>(row_, getTableString(382));
    for (int g = 0; g < 4; ++g)
        groups_[size_t(g)] = child<eng::Node>(body, "Node" + std::to_string(g + 1));
    buy_ = child<eng::ui::Button>(row_, getTableString(72));
    buy_->setTag(0);
    buy_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    price_ = child<eng::ui::Text>(buy_, getTableString(226));
    if (shop && !parent())
        shop->addChild(this, 0, "EggSmashShopItem");
}

void NodeEggSmashShopItem::updateView()
{
    if (!row_)
        return;
    const int n = E::getShopPackValue(packIndex, 0);
    const int price = E::getShopPackValue(packIndex, 1);
    if (price != 0)
    {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", price / 100.0);
        price_->setText(text);
    }
    else
        LangText::setLangString(price_, LangText::getText("hit_treasure_wheel.csv", 22));
    for (int g = 0; g < 4; ++g)
        groups_[size_t(g)]->setVisible(g + 1 == n);
    if (n >= 1 && n <= 4)
        for (int i = 0; i < n; ++i)
        {
            eng::Node* slot =
                eng::ui::child<eng::Node>(groups_[size_t(n - 1)], getTableString(1000) + std::to_string(i));
            slot->removeAllChildren();
            if (eng::Node* icon = GameItemStore::getNode(GameItem(E::getShopPackValue(packIndex, 2 + 2 * i)),
                                                         E::getShopPackValue(packIndex, 3 + 2 * i), 15, true))
                slot->addChild(icon);
        }
    if (timeline_)
        timeline_->gotoFrameAndPause(isFirst ? 87 : 0);
    buy_->setEnabled(isFirst);
}

void NodeEggSmashShopItem::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !isFirst || !buy_->isEnabled())
        return;
    const int price = E::getShopPackValue(packIndex, 1);
    if (price == 0)
    {
        // The free pack is added and the shop moves on in one save at the tap.
        if (E::getShopIndex() != packIndex)
            return;
        eng::KeyValueStore::Batch batch;
        E::grantShopPack();
        batch.commit();
        playRewardAnimation();
        return;
    }
    playSound("twostoryOnto_htt_zoo");
    sendJavaMessage(E::shopProductCode(price));
}

void NodeEggSmashShopItem::playRewardAnimation()
{
    ++rewardAnimations_;
    playSound("twostoryOnto_pla_unknown");
    buy_->setEnabled(false);
    const int n = E::getShopPackValue(packIndex, 0);
    LayerEggSmashShop* shop = shop_;
    if (shop)
        shop->setOverlayVisible(true);
    for (int i = 0; i < n && i < 4; ++i)
    {
        const GameItem item = GameItem(E::getShopPackValue(packIndex, 2 + 2 * i));
        const int count = E::getShopPackValue(packIndex, 3 + 2 * i);
        eng::Node* cell = GameItemStore::createRewardCell(item, count, 5, true, false, 1.0f);
        if (!cell)
            continue;
        cell->setScale(0.6f);
        eng::Node* slot = eng::ui::child<eng::Node>(groups_[size_t(std::clamp(n, 1, 4) - 1)],
                                                    getTableString(1000) + std::to_string(i));
        (void)kFirstSlot;
        cell->setPosition(row_->toNode(slot->toWorld({0, 0})));
        row_->addChild(cell, 10);
        const bool first = i == 0;
        cell->runAction(eng::seq(eng::delay(0.85f), eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }),
                                 eng::delay(0.5f),
                                 eng::callFunc(
                                     [shop, first]
                                     {
                                         if (first && shop)
                                         {
                                             shop->setOverlayVisible(false);
                                             shop->shiftRows();
                                         }
                                     }),
                                 eng::removeSelf()));
    }
    if (n <= 0 && shop)
        shop->shiftRows();
}
