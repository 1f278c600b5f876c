#include "src/home/HomeRegistration.h"

#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PurchaseRows.h"
#include "src/core/StarBalance.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomePackBought.h"
#include "src/home/LayerDecorateHomeShopComplete.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeShopComplete.h"
#include "src/home/NodeDecorateHomeProgress.h"
#include "src/home/NodeDecorateHomeTicket.h"
#include "src/home/NodePandaHomeProgress.h"
#include "src/home/NodePandaHomeTicket.h"

namespace
{
using T = EActivitiesType;

using namespace purchase;

// 26. The panda home shop.
void purchaseRow26(eng::Node* scene)
{
    if (pending(61))
    {
        // The pack is owed until its popup's collect (shown again when the board next opens).
        grant(61,
              []
              {
                  LayerPandaHome::setBought(3);
                  OwedPurchases::record(LayerPandaHomeShopComplete::kProduct, LayerPandaHomeShopComplete::pack(), 0,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        onChild<LayerPandaHome>(scene, 21, [](LayerPandaHome* home) { home->updateView(); });
        addPopup<LayerPandaHomeShopComplete>(scene, 0, LayerPandaHomeShopComplete::kNodeName);
    }
}

// 31. The decorate-home shop: the pack is owed until its popup's collect; a popup that
// cannot take it now (one is open) leaves it for the board to show again.
void purchaseRow31(eng::Node* scene)
{
    if (pending(73))
    {
        grant(73,
              []
              {
                  LayerDecorateHomeEvent::setBought(4);
                  OwedPurchases::record(73, LayerDecorateHomeEvent::shopPack(), 0,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        onChild<LayerDecorateHomeEvent>(scene, 27, [](LayerDecorateHomeEvent* e) { e->updateView(); });
        if (!scene->childByName(LayerDecorateHomeShopComplete::kName))
            addPopup<LayerDecorateHomeShopComplete>(scene, 0, LayerDecorateHomeShopComplete::kName);
    }
}

// 32. Decorate-home packs: each of 74..77 is owed until its own popup's collect; a pack
// bought while one popup is open opens when that one closes.
void purchaseRow32(eng::Node* scene)
{
    for (int n = 74; n <= 77; ++n)
    {
        if (!pending(n))
            continue;
        grant(n,
              [n] {
                  OwedPurchases::record(n, LayerDecorateHomeEvent::offerPack(n - 74), n - 74,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        LayerDecorateHomePackBought::buyIndex = n - 74;
        LayerDecorateHomePackBought::showNext(scene);
        onChild<LayerDecorateHomeEvent>(scene, 27, [](LayerDecorateHomeEvent* e) { e->updateView(); });
    }
}

// The guide steps of this folder. Per row: text id, lines, bubble Y, finger rotation and offset,
// catcher scale and tag, dim, bubble scale, bubble X, bubble shown, catcher anchor.
void registerGuides()
{
    // The panda home: 0 the map icon, 1 the second block, 2 the album button (its catcher tagged
    // 12), 3 the chapter panel.
    GuideSteps::registerGuide(GuideId::PandaHome,
                              {{&LayerPandaHome::getGuideStep, &LayerPandaHome::setGuideStep},
                               [] { return LayerPandaHome::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {nullptr, 654, 2, 480, 90, {110, 0}},
                                   {nullptr, 655, 1, 505, 0, {0, 160}, 3, 2},
                                   {nullptr, 656, 1, 505, -90, {-190, 200}, 3.5f, 2.5f, 12, -1, 0, 0, -1, {0.5f, 0.1f}},
                                   {nullptr, 657, 2, 580, 90, {170, 230}, 3.2f, 3.2f},
                               }});
    // The decorate home: the map icon on the event's guide step; board steps 0..4 on its board
    // guide step (0 a box, 1 the next box, 2 the chapter panel, 3 the room button, 4 the door of
    // room 0's view).
    using DH = LayerDecorateHomeEvent;
    GuideSteps::registerGuide(GuideId::DecorateHomeIcon, {{&DH::getGuideStep, &DH::setGuideStep},
                                                          [] { return DH::getSecondsLeft() >= 1; },
                                                          false,
                                                          {{"hit_decorate_home.csv", 1, 3, 360, 90, {110, 0}}}});
    GuideSteps::registerGuide(GuideId::DecorateHome,
                              {{&DH::getRawIndex2, &DH::setRawIndex2},
                               nullptr,
                               false,
                               {
                                   {"hit_decorate_home.csv", 2, 1, 150, -90, {-220, 0}, 3.2f, 2, 18, 0},
                                   {"hit_decorate_home.csv", 3, 2, 150, -90, {-220, 0}, 3.4f, 2.2f, 19, 0},
                                   {"hit_decorate_home.csv", 4, 2, 600, 90, {140, 250}, 30, 30, 20},
                                   {"hit_decorate_home.csv", 5, 2, 360, -90, {-160, 0}, 3, 3, 9},
                                   {"hit_decorate_home.csv", 6, 3, 120, 90, {220, 90}, 3, 3, 21, 0},
                               }});
}

} // namespace

void registerHomeRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::PandaHome, 31, 604800, 432000, &LayerPandaHome::reset, &LayerPandaHome::endTime,
                                   &LayerPandaHome::getSecondsLeft});
    EventScheduler::registerEvent({T::DecorateHome, 31, 432000, 432000, &LayerDecorateHomeEvent::reset,
                                   &LayerDecorateHomeEvent::endTime, &LayerDecorateHomeEvent::getSecondsLeft});

    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(26, &purchaseRow26);
    PurchaseRows::registerRow(31, &purchaseRow31);
    PurchaseRows::registerRow(32, &purchaseRow32);

    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::PandaHomeTickets, [](GameItem, int n) { LayerPandaHome::addTickets(n); });
    GameItemStore::registerRoute(ItemRoute::DecorateHomeTickets,
                                 [](GameItem, int n) { LayerDecorateHomeEvent::addTickets(n); });

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(TicketKind::PandaHome,
                                  {[]() -> NodeLevelTicket* { return NodePandaHomeTicket::create(); },
                                   &NodePandaHomeTicket::count, 6038, &NodePandaHomeTicket::credited});
    LayerLevelHud::registerTicket(TicketKind::DecorateHome,
                                  {[]() -> NodeLevelTicket* { return NodeDecorateHomeTicket::create(); },
                                   &NodeDecorateHomeTicket::count, 6046, &NodeDecorateHomeTicket::credited});

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(14, {"panda home", &LayerPandaHome::getSecondsLeft,
                                        []() -> eng::Node* { return NodePandaHomeProgress::create(); }, 1979});
    LayerLevelWin::registerGainRow(18, {"decorate home", &LayerDecorateHomeEvent::getSecondsLeft,
                                        []() -> eng::Node* { return NodeDecorateHomeProgress::create(); }, 1983});

    // What a won level records, in the win's store batch.
    LayerLevelWin::registerWinRecord(LayerLevelWin::WinStep::BeforeCoins, 1,
                                     [](int) { StarBalance::setTopStarNum(StarBalance::getTopStarNum() + 1); });

    // The guide steps.
    registerGuides();
}
