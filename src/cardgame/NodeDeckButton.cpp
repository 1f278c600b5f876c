/*
 * Offers a wild card for an owned item or for coins. A tap runs in a fixed order: check that the
 * player can pay, let the table take the card, then pay, animate and refresh. A tap that stops at
 * either of the first two steps leaves items and coins alone.
 */
#include "src/cardgame/NodeDeckButton.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/NodeCoins.h"

NodeDeckButton* NodeDeckButton::create()
{
    return eng::makeObject<NodeDeckButton>();
}

void NodeDeckButton::updateView()
{
    showCountOrPrice(GameItem::WildCard, LevelData::wildCost);
    if (button() != nullptr)
        button()->loadTextureNormal(GameItemStore::getCount(GameItem::WildCard) > 0 ? "device/hud/wild_owned.png"
                                                                                    : "device/hud/wild_buy.png");
}

void NodeDeckButton::onTap()
{
    LayerCardTable* table = LayerCardTable::getInstance();
    if (table == nullptr)
        return;
    const bool owned = GameItemStore::getCount(GameItem::WildCard) > 0;
    // The same floor at 0 as in the shown price, so a level price of -5 lets the tap through with
    // no coins.
    const int price = LevelData::wildCost < 0 ? 0 : LevelData::wildCost;
    // Checked ahead without spending, because the payment comes after the card is sent and its
    // result is not looked at there.
    if (!owned && NodeCoins::count() < price)
    {
        eng::Notifications::instance().post("show_coins_store");
        return;
    }
    const eng::Node* from = placeholder() != nullptr ? placeholder() : this;
    // Paid only once the table has taken the card, so a refused card costs nothing.
    if (!table->useWildCardBooster(from->toWorld({0.0f, 0.0f})))
        return;
    payForUse(GameItem::WildCard, price);
    if (timeline() != nullptr)
        timeline()->play(0, 25, false);
    updateView();
}

void NodeDeckButton::playJump()
{
    if (placeholder() == nullptr || !placeholder()->isVisibleInTree())
        return;
    playSound("twostoryOnto_zer_washroom");
    if (timeline() != nullptr)
        timeline()->play(50, 110, false);
}
