/*
 * A tap pays, puts five cards on the stock, reports the purchase and refreshes the label, with the
 * number of coin-paid packs picking both the price shown and the price charged.
 */
#include "src/cardgame/NodeAddFiveCards.h"

#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LevelData.h"

NodeAddFiveCards* NodeAddFiveCards::create()
{
    return eng::makeObject<NodeAddFiveCards>();
}

void NodeAddFiveCards::updateView()
{
    showCountOrPrice(GameItem::AddFiveCards, LevelData::getDrawCardCost(packsBought_));
}

void NodeAddFiveCards::onTap()
{
    LayerCardTable* table = LayerCardTable::getInstance();
    if (table == nullptr)
        return;
    bool withCoins = false;
    if (!payForUse(GameItem::AddFiveCards, LevelData::getDrawCardCost(packsBought_), &withCoins))
        return;
    // A pack paid with an owned item leaves the price index alone: after two coin packs and one
    // item pack, the next price is still the one at index 2.
    if (withCoins)
        ++packsBought_;
    table->addCardsToStock(5, 0.0f);
    LevelTaskReports::reportTask(AdventurePassType::BuyFiveCards);
    if (auto* hud = dynamic_cast<LayerLevelHud*>(hud_))
        hud->showStockEmptyButtons(false);
    updateView();
}

void NodeAddFiveCards::show()
{
    if (isShown())
        return;
    updateView();
    playPanel(0, 15, true);
}

void NodeAddFiveCards::hide()
{
    if (isShown())
        playPanel(50, 65, false);
}
