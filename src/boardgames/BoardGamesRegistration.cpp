/*
 * Ties the event boards to the core tables: start rules, purchase rows, item routes, level
 * counters, gain rows and guides. registerBoardGamesRows hands each table function pointers or
 * lambdas, and the boards' code runs later, when a table calls its row. The purchase rows share
 * one path: walk the row's product numbers, pass over those not pending, pay inside the callable
 * given to grant, then open a popup. Rows other than the dream dash one then also have the open
 * board redraw itself. Some popups learn their pack from a static buyIndex, which is written
 * before the popup is made.
 */
#include "src/boardgames/BoardGamesRegistration.h"

#include "src/boardgames/AsiaJourneyPackComplete.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "src/boardgames/LayerAsiaJourneyTicketWin.h"
#include "src/boardgames/LayerDreamDashSaleComplete.h"
#include "src/boardgames/LayerDreamDashTicketWin.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/LayerMonopolyTicketWin.h"
#include "src/boardgames/LayerMonopolyWonderlandGardenComplete.h"
#include "src/boardgames/LayerPandaMazeGoodsComplete.h"
#include "src/boardgames/LayerPandaMazePumpkinItem.h"
#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"
#include "src/boardgames/LayerPandaMazeTicketWin.h"
#include "src/boardgames/NodePandaMazeTicket.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PurchaseRows.h"
#include "src/core/StringTable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"

namespace
{
using T = EActivitiesType;

using G = GameItem;
using namespace purchase;

// 17. Dream dash packs: each of 20..22.
void purchaseRow17(eng::Node* scene)
{
    // Each product is tested on its own, so one pass can pay several packs, each with its own
    // popup.
    for (int n = 20; n <= 22; ++n)
    {
        if (!pending(n))
            continue;
        // Products 20, 21 and 22 become packs 0, 1 and 2. The pack indexes kDice and is also what
        // the popup is shown with, so product 21 pays 12 dice and opens the popup for pack 1.
        const int pack = n - 20;
        // The whole payout sits in the callable and the popup stays outside it, so what is paid
        // does not depend on a popup being created. The pack is captured by value.
        grant(n,
              [pack]
              {
                  static constexpr int kDice[] = {6, 12, 20};
                  // The dice are added to the present count, not set to the pack's size: a player
                  // with 4 dice who buys pack 2 ends with 24.
                  DreamDashLayer::setDiceCount(DreamDashLayer::getDiceCount() + kDice[pack]);
                  if (pack == 0)
                  {
                      GameItemStore::addCount(G::AddFiveCards, 5);
                      GameItemStore::addCount(G::Undo, 9);
                  }
                  else if (pack == 1)
                  {
                      GameItemStore::addCount(G::StartBooster1, 9);
                      GameItemStore::addCount(G::WildCard, 9);
                  }
                  else
                  {
                      // Pack 2 lands here as the last case. A fourth product would need its own
                      // branch and a fourth kDice entry, or it would read past the array and get
                      // these boosters.
                      GameItemStore::addCount(G::StartBooster4, 15);
                      GameItemStore::addCount(G::AddFiveCards, 11);
                      GameItemStore::addCount(G::WildCard, 11);
                  }
              });
        // Unlike the shops below, this popup gets its pack as an argument, so it needs no static
        // index. A null popup skips only the display, as the pack is already granted.
        if (auto* popup = addPopup<LayerDreamDashSaleComplete>(scene, 3))
            popup->show(pack);
    }
}

// 20. Asia journey extra-coins shop: each of 40..42.
void purchaseRow20(eng::Node* scene)
{
    for (int n = 40; n <= 42; ++n)
    {
        if (!pending(n))
            continue;
        // The pack, its dice and the mode's time are paid here; the 5 bonus dice stay owed until
        // the purchase popup's OK opens the dice bonus (shown again when the board next opens).
        grant(n, [n] { AsiaJourneyPackComplete::grantPack(n + 50); });
        // The popup takes its pack from this static, so it has to be written before addPopup. It
        // is the same number grantPack got: products 40..42 give 90..92. Both lines must change
        // together, or the popup would show another pack than the one paid.
        LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = n + 50;
        addPopup<LayerAsiaJourneyShopExtraCoinsComplete>(scene, 0, "LayerAsiaJourneyShopExtraCoinsComplete");
        // The board is found by the key 563 and its type. It animates its gate points here, where
        // the super-dice row only redraws the view.
        onChild<LayerAsiaJourneyEvent>(scene, 563, [](LayerAsiaJourneyEvent* e) { e->animateAllGatePoints(); });
        // Of the purchase rows here only this one also closes an entry, number 564, after its
        // popup is up.
        closeEntry(scene, 564);
    }
}

// 21. Asia journey super-dice shop: each of 43..45.
void purchaseRow21(eng::Node* scene)
{
    for (int n = 43; n <= 45; ++n)
    {
        if (!pending(n))
            continue;
        // The same offset of 50 turns 43..45 into 93..95, which follow the extra-coins shop's
        // 90..92. The two shops therefore share grantPack without their numbers meeting.
        grant(n, [n] { AsiaJourneyPackComplete::grantPack(n + 50); });
        LayerAsiaJourneyShopSuperDiceComplete::buyIndex = n + 50;
        addPopup<LayerAsiaJourneyShopSuperDiceComplete>(scene, 0, "LayerAsiaJourneyShopSuperDiceComplete");
        onChild<LayerAsiaJourneyEvent>(scene, 563, [](LayerAsiaJourneyEvent* e) { e->updateView(); });
    }
}

// 28. Panda maze goods: each of 66..69.
void purchaseRow28(eng::Node* scene)
{
    for (int n = 66; n <= 69; ++n)
    {
        if (!pending(n))
            continue;
        // The pack is owed until its popup's collect (shown again when the maze next opens).
        grant(n,
              [n] {
                  // Nothing is paid at this point: the grant only records the debt under the
                  // product's own number. Product 68, for example, is kept under 68 with the
                  // contents of pack 2, and 2 again as its index.
                  OwedPurchases::record(n, LayerPandaMazeGoodsComplete::pack(n - 66), n - 66,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        // The index is counted from 66, giving 0..3, and must match the one used in the record
        // above so that the popup shows the pack that is owed.
        LayerPandaMazeGoodsComplete::buyIndex = n - 66;
        addPopup<LayerPandaMazeGoodsComplete>(scene, 0, "LayerPandaMazeGhostlyGoodsComplete");
        onChild<PandaMazeLayer>(scene, 24, [](PandaMazeLayer* maze) { maze->updateView(); });
    }
}

// 29. The pumpkin stash: each of 70, 71.
void purchaseRow29(eng::Node* scene)
{
    // Both products sell the same stash, so the number only decides which purchase is pending and
    // is not captured by the grant.
    for (int n : {70, 71})
    {
        if (!pending(n))
            continue;
        grant(n,
              []
              {
                  // The stash count goes down by one in the same grant that records the pack, so
                  // the two changes belong to one purchase.
                  PandaMazeLayer::addPumpkinStash(-1);
                  // The debt is kept under kProduct, not under 70 or 71, so whichever product was
                  // bought is found again under one number.
                  OwedPurchases::record(LayerPandaMazePumpkinStashComplete::kProduct,
                                        LayerPandaMazePumpkinStashComplete::pack(), 0,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        addPopup<LayerPandaMazePumpkinStashComplete>(scene, 0, "LayerPandaMazePumpkinStashComplete");
        // Two views can be showing the stash, the item under 574 and the maze under 24, and each
        // is told to redraw.
        onChild<LayerPandaMazePumpkinItem>(scene, 574, [](LayerPandaMazePumpkinItem* item) { item->updateView(); });
        onChild<PandaMazeLayer>(scene, 24, [](PandaMazeLayer* maze) { maze->updateView(); });
    }
}

// 39. The monopoly shop: each of 89..91.
void purchaseRow39(eng::Node* scene)
{
    for (int n = 89; n <= 91; ++n)
    {
        if (!pending(n))
            continue;
        // Products 89..91 are packs 0..2 of the monopoly shop. The same subtraction sets buyIndex
        // below, so a change to the range has to touch both.
        grant(n, [n] { LayerMonopolyEvent::grantShopPack(n - 89); });
        LayerMonopolyWonderlandGardenComplete::buyIndex = n - 89;
        addPopup<LayerMonopolyWonderlandGardenComplete>(scene, 0, "LayerMonopolyWonderlandGardenComplete");
        // The board redraws through its after-popup path here, not through an updateView as the
        // maze does.
        onChild<LayerMonopolyEvent>(scene, 581, [](LayerMonopolyEvent* board) { board->refreshAfterPopup(); });
    }
}

/// The dream dash strip adds three tickets a star.
void setDreamDashStartCount(int stars)
{
    // Three stars give 9, one star 3 and none 0. The won screen's dream dash row gets this
    // function, and the static is read by that row's ticket strip.
    LayerDreamDashTicketWin::startCount = stars * 3;
}

// The guide steps of this folder. Per row: text id, lines, bubble Y, finger rotation and offset,
// catcher scale and tag, dim, bubble scale, bubble X, bubble shown.
void registerGuides()
{
    // The panda maze: 0 the map icon, then steps 1..9 of the maze.
    GuideSteps::registerGuide(GuideId::PandaMaze,
                              {{&PandaMazeLayer::getGuideStep, &PandaMazeLayer::setGuideStep},
                               [] { return PandaMazeLayer::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {"hit_panda_maze.csv", 0, 3, 360, 90, {110, 0}},
                                   {"hit_panda_maze.csv", 1, 2, 380, 180, {0, -100}, 6, 1},
                                   {"hit_panda_maze.csv", 2, 1, 380, 0, {0, 110}, 3, 1},
                                   {"hit_panda_maze.csv", 3, 1, 560, 0, {0, 180}, 20, 20, 8, 0},
                                   {"hit_panda_maze.csv", 4, 3, 300, 180, {250, 320}, 20, 20, 8, 0},
                                   {"hit_panda_maze.csv", 5, 2, 250, -90, {610, 310}, 20, 20, 15, 0, 0, 575},
                                   {"hit_panda_maze.csv", 10, 2, 460, 0, {0, 115}, 1, 1, 8, -1, 0, 675},
                                   {"hit_panda_maze.csv", 11, 2, 380, 180, {0, -100}, 6, 1, 8, -1, 0, 675},
                                   {"hit_panda_maze.csv", 12, 2, 150, 0, {35, 155}, 1, 1, 16, -1, 0, 675, 0},
                                   {"hit_panda_maze.csv", 12, 2, 340, 180, {0, -180}, 3, 3, 8, 0, 0, 0, 1},
                               }});
    // The dice journey: steps 0..5 on its guide step, the task and the fire-balloon steps on their
    // own flags.
    using Journey = LayerAsiaJourneyEvent;
    // The stored step indexes this list, while the text ids are not continuous: step 2 shows text
    // 56 and step 3 shows text 58. Text 57 belongs to the task guide and 61 to the fire balloon,
    // so an added row would shift every later step. There is no running condition here, where the
    // maze guide tests its time left.
    GuideSteps::registerGuide(GuideId::AsiaJourney,
                              {{&Journey::getGuideStep, &Journey::setGuideStep},
                               nullptr,
                               false,
                               {
                                   {"hit_asia_journey.csv", 54, 2, 360, 0, {0, 1000}, 100, 100, 8, 0},
                                   {"hit_asia_journey.csv", 55, 2, 260, 180, {0, -110}, 100, 100},
                                   {"hit_asia_journey.csv", 56, 2, 360, 0, {0, 110}},
                                   {"hit_asia_journey.csv", 58, 2, 300, 0, {0, 110}, 2, 2},
                                   {"hit_asia_journey.csv", 59, 2, 500, 0, {0, 110}, 100, 100},
                                   {"hit_asia_journey.csv", 60, 2, 350, 0, {0, 110}, 1, 1},
                               }});
    // A guide with one row and its own index, so it can come up at whatever step the main journey
    // guide has reached and does not move that guide on.
    GuideSteps::registerGuide(GuideId::AsiaJourneyTask,
                              {{&Journey::getJourneyGuideIndex, &Journey::setJourneyGuideIndex},
                               nullptr,
                               false,
                               {{"hit_asia_journey.csv", 57, 2, 550, 0, {0, 1000}, 100, 100}}});
    // The same single-row form with a third index, which keeps the balloon's hint apart from both
    // other journey guides.
    GuideSteps::registerGuide(GuideId::AsiaFireBalloon,
                              {{&Journey::getFireBalloonIndex, &Journey::setFireBalloonIndex},
                               nullptr,
                               false,
                               {{"hit_asia_journey.csv", 61, 2, 600, 0, {0, 1000}, 100, 100}}});
}

} // namespace

// Until this has run, the core tables hold none of this folder's rows. The numbers and enum values
// used here are keys that the tables look rows up by, so renumbering a row changes what it is
// attached to.
void registerBoardGamesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::Monopoly, 28, 432000, 691200, &LayerMonopolyEvent::reset,
                                   &LayerMonopolyEvent::endTime, &LayerMonopolyEvent::getSecondsLeft});
    // In days, 432000 seconds is 5 to run and 518400 is 6 of cooldown, from level 31. The end time
    // goes in as the address of the board's static, so the scheduler and the board share one
    // value.
    EventScheduler::registerEvent({T::DreamDash, 31, 432000, 518400, &DreamDashLayer::resetData,
                                   &DreamDashLayer::endTime, &DreamDashLayer::getSecondsLeft});
    // The journey runs 5 days and cools down for 5.
    EventScheduler::registerEvent({T::AsiaJourney, 31, 432000, 432000, &LayerAsiaJourneyEvent::reset,
                                   &LayerAsiaJourneyEvent::endTime, &LayerAsiaJourneyEvent::getSecondsLeft});
    // The maze is the longest of the four: 777600 seconds is 9 days, followed by a cooldown of 5.
    EventScheduler::registerEvent({T::PandaMaze, 31, 777600, 432000, &PandaMazeLayer::reset, &PandaMazeLayer::endTime,
                                   &PandaMazeLayer::getSecondsLeft});

    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(17, &purchaseRow17);
    // Row numbers are not product numbers: row 20 handles products 40..42, and product 20 is
    // handled by row 17.
    PurchaseRows::registerRow(20, &purchaseRow20);
    PurchaseRows::registerRow(21, &purchaseRow21);
    PurchaseRows::registerRow(28, &purchaseRow28);
    PurchaseRows::registerRow(29, &purchaseRow29);
    PurchaseRows::registerRow(39, &purchaseRow39);

    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::MonopolyDice, [](GameItem, int n) { LayerMonopolyEvent::addDice(n); });
    // Monopoly dice are the one item here that also registers a count, so the item store can ask
    // the board how many there are.
    GameItemStore::registerCount(GameItem::MonopolyDice, &LayerMonopolyEvent::getDiceCount);
    // A route serves a single kind of item, so the lambda ignores the item and passes on just the
    // number.
    GameItemStore::registerRoute(ItemRoute::DreamDashDice, [](GameItem, int n) { DreamDashLayer::addDice(n); });
    GameItemStore::registerRoute(ItemRoute::AsiaJourneyDice,
                                 [](GameItem, int n) { LayerAsiaJourneyEvent::addDice(n); });
    GameItemStore::registerRoute(ItemRoute::PandaMazeTickets, [](GameItem, int n) { PandaMazeLayer::addTickets(n); });
    GameItemStore::registerRoute(ItemRoute::PandaMazeLives, [](GameItem, int n) { PandaMazeLayer::addLives(n); });
    GameItemStore::registerRoute(ItemRoute::PandaMazePumpkin,
                                 [](GameItem, int n) { PandaMazeLayer::addPumpkinEnergy(n); });
    GameItemStore::registerRoute(ItemRoute::PandaMazeHarvest,
                                 [](GameItem, int n) { PandaMazeLayer::addHarvestCount(n); });

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(
        TicketKind::PandaMaze,
        {[]() -> NodeLevelTicket* { return NodePandaMazeTicket::create(); }, &NodePandaMazeTicket::count, 6042});

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(3, {"monopoly", &LayerMonopolyEvent::getSecondsLeft,
                                       []() -> eng::Node* { return LayerMonopolyTicketWin::create(); }, 1968});
    // Only this gain row fills the last slots: the two nulls hold the places before the
    // start-count setter, which takes the level's stars. The number 1972 is 1965 plus the row's 7,
    // and the other rows follow the same sum: 1968 for 3, 1976 for 11 and 1981 for 16.
    LayerLevelWin::registerGainRow(7, {"dream dash", &DreamDashLayer::getSecondsLeft,
                                       []() -> eng::Node* { return LayerDreamDashTicketWin::create(); }, 1972, nullptr,
                                       nullptr, &setDreamDashStartCount});
    LayerLevelWin::registerGainRow(11, {"asia journey", &LayerAsiaJourneyEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerAsiaJourneyTicketWin::create(); }, 1976});
    LayerLevelWin::registerGainRow(16, {"panda maze", &PandaMazeLayer::getSecondsLeft,
                                        []() -> eng::Node* { return LayerPandaMazeTicketWin::create(); }, 1981});

    // The guide steps.
    registerGuides();

    // The dice icon shows the super dice while the dice journey's super window runs.
    GameItemStore::registerIconLook(GameItem::AsiaJourneyDice,
                                    [](eng::Node* icon)
                                    {
                                        // Outside the super window the icon keeps the picture it
                                        // was built with. The test is made when an icon is
                                        // dressed, so an icon already on screen does not change by
                                        // this code when the window ends.
                                        if (LayerAsiaJourneyEvent::getSuperSecondsLeft() < 1)
                                            return;
                                        // The image is found by a name from the string table; an
                                        // icon without such a child is left as it is.
                                        if (auto* image = eng::ui::child<eng::ui::Image>(icon, getTableString(641)))
                                            image->loadTexture("shape/work/slowly/filt_ok.png");
                                    });
}
