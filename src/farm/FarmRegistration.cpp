#include "src/farm/FarmRegistration.h"

#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmTicket.h"

namespace
{
// The farm's steps 0..11 on its guide step: text id, lines, bubble Y, finger rotation and offset,
// catcher scale and tag, dim, bubble scale, bubble X, bubble shown.
void registerGuides()
{
    GuideSteps::registerGuide(GuideId::Farm, {{&FarmMapLayer::getGuideStep, &FarmMapLayer::setGuideStep},
                                              nullptr,
                                              false,
                                              {
                                                  {"hit_farm.csv", 66, 1, 170, 0, {0, 110}, 2, 1},
                                                  {"hit_farm.csv", 67, 1, 300, 180, {0, -85}, 1, 1, 29},
                                                  {"hit_farm.csv", 112, 1, 360, 0, {0, 120}, 1, 1},
                                                  {"hit_farm.csv", 68, 1, 200, 0, {0, 110}, 2, 1},
                                                  {"hit_farm.csv", 101, 2, 260, 90, {100, 0}, 2, 1},
                                                  {"hit_farm.csv", 69, 2, 450, 0, {0, 130}, 6, 1, 27},
                                                  {"hit_farm.csv", 71, 2, 120, 0, {0, 130}, 100, 100, 27, 0},
                                                  {"hit_farm.csv", 71, 2, 560, 0, {0, 100}, 2, 1, 8, 170, 0, 0, 0},
                                                  {"hit_farm.csv", 71, 2, 560, -90, {-100, 0}, 2, 1, 8, -1, 0, 0, 0},
                                                  {"hit_farm.csv", 72, 2, 400, 0, {0, 120}, 1, 1, 8, -1, 0, 0, 1},
                                                  {"hit_farm.csv", 73, 1, 500, -90, {-120, 0}, 1, 2, 28, -1, 0, 0, 1},
                                                  {"hit_farm.csv", 74, 1, 500, 0, {0, 130}, 3, 1, 8, -1, 0, 0, 1},
                                              }});
}

} // namespace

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

    // The guide steps.
    registerGuides();
}
