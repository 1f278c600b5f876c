/*
 * Fills the shared mode counter with the super-dice mode: its own clock comes first, the
 * extra-coins clock second, and the true gives it the minutes ending in 5..9.
 */
#include "src/boardgames/AsiaJourneySuperDice.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"
#include "src/core/StringTable.h"

AsiaJourneySuperDice::AsiaJourneySuperDice()
    : AsiaJourneyModeCounter({2850, nodeName(), 44, &LayerAsiaJourneyEvent::getSuperSecondsLeft,
                              &LayerAsiaJourneyEvent::getExtraCoinsSecondsLeft, true})
{
}

AsiaJourneySuperDice* AsiaJourneySuperDice::create()
{
    return eng::makeObject<AsiaJourneySuperDice>();
}

void AsiaJourneySuperDice::openShop(eng::Node* where)
{
    const std::string name = "LayerAsiaJourneyShopSuperDice";
    // Looking the name up first keeps repeated taps from stacking several shops on `where`.
    if (!where->childByName(name))
        if (LayerAsiaJourneyShopSuperDice* shop = LayerAsiaJourneyShopSuperDice::create())
            where->addChild(shop, 0, name);
}
