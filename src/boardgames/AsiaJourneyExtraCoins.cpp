/*
 * Fills the shared mode counter with the extra-coins mode: its own clock comes first, the
 * super-dice clock second, and the false gives it the minutes ending in 0..4.
 */
#include "src/boardgames/AsiaJourneyExtraCoins.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoins.h"
#include "src/core/StringTable.h"

AsiaJourneyExtraCoins::AsiaJourneyExtraCoins()
    : AsiaJourneyModeCounter({2840, nodeName(), 31, &LayerAsiaJourneyEvent::getExtraCoinsSecondsLeft,
                              &LayerAsiaJourneyEvent::getSuperSecondsLeft, false})
{
}

AsiaJourneyExtraCoins* AsiaJourneyExtraCoins::create()
{
    return eng::makeObject<AsiaJourneyExtraCoins>();
}

void AsiaJourneyExtraCoins::openShop(eng::Node* where)
{
    const std::string name = getTableString(LayerAsiaJourneyEvent::kExtraShopEntry);
    // The shop is added under this name, so a second tap while it is still open finds it and adds
    // nothing.
    if (!where->childByName(name))
        if (LayerAsiaJourneyShopExtraCoins* shop = LayerAsiaJourneyShopExtraCoins::create())
            where->addChild(shop, 0, name);
}
