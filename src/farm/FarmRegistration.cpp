#include "src/farm/FarmRegistration.h"

#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/GameItemStore.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmTicket.h"

void registerFarmRows()
{
    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::FarmExp, [](GameItem, int n) { FarmData::addExp(n); });
    GameItemStore::registerRoute(ItemRoute::FarmCash, [](GameItem, int n) { FarmData::addCash(n); });

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(TicketKind::Farm, {[]() -> NodeLevelTicket* { return NodeFarmTicket::create(); },
                                                     &NodeFarmTicket::count, 6052});

    // The farm tokens go on a new deal while the factory task is set up.
    CardTableModel::registerFarmTask(&FarmMapLayer::checkFactoryTask);

    // The farm's row on the level-won coins panel.
    LayerLevelWin::registerFarmRow(
        {[] { return NodeFarmTicket::count; }, &FarmMapLayer::checkFactoryTask, &FarmData::addCash});
}
