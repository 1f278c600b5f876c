#include "src/events/EventsRegistration.h"

#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PurchaseRows.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashShop.h"
#include "src/events/LayerEggSmashWin.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerFlowerSaleMore.h"
#include "src/events/LayerJackpotWin.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerJollySantaReward.h"
#include "src/events/LayerJollySantaShopComplete.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerMagicalSaleComplete.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxInfo.h"
#include "src/events/LayerOpenBoxQuestPass.h"
#include "src/events/LayerOpenBoxQuestPassComplete.h"
#include "src/events/LayerOpenBoxSaleComplete.h"
#include "src/events/LayerPiggyBank.h"
#include "src/events/LayerPiggyBankOpen.h"
#include "src/events/LayerPiggyBankSave.h"
#include "src/events/LayerSpecialOffer.h"
#include "src/events/LayerSpecialOfferComplete.h"
#include "src/events/LayerTreasureExpressGrab.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureExpressWin.h"
#include "src/events/LayerTreasureWheelCloseConfirm.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/LayerWonderDealsComplete.h"
#include "src/events/NodeEggSmashShopItem.h"
#include "src/events/NodeEggSmashTicket.h"
#include "src/events/NodeJollySantaTicket.h"
#include "src/events/NodeOpenBoxTicket.h"
#include "src/events/NodeTreasureExpressTicket.h"
#include "src/events/SceneJackpot.h"

#include "engine/base/Random.h"

#include <string>

namespace
{
using T = EActivitiesType;

using G = GameItem;
using namespace purchase;

// A token's count: a draw of 0..n - 1.
template <int n> int drawBelow()
{
    return eng::random::next() % n;
}

// 7. The piggy bank.
void purchaseRow7(eng::Node* scene)
{
    if (pending(18))
    {
        // The coins are owed from the purchase on and paid at the payout's collect.
        grant(18,
              []
              {
                  LayerPiggyBank::setBought();
                  OwedPurchases::record(18, {{GameItem::Coins, LayerPiggyBank::count()}});
              });
        closeEntry(scene, 549);
        addPopup<LayerPiggyBankOpen>(scene, 0, "LayerPiggyBankOpen");
    }
}

// 13. The treasure wheel.
void purchaseRow13(eng::Node* scene)
{
    if (pending(12))
    {
        grant(12, [] { LayerTreasureWheelSale::setBought(true); });
        onChild<LayerTreasureWheelSale>(scene, 555, [](LayerTreasureWheelSale* sale) { sale->updateView(); });
        closeEntry(scene, 556);
        onChild<LayerTreasureWheelCloseConfirm>(scene, 557, [](LayerTreasureWheelCloseConfirm* c) { c->hide(); });
    }
}

// 14. Treasure express: each of 32, 33.
void purchaseRow14(eng::Node* scene)
{
    for (int n : {32, 33})
        if (pending(n))
        {
            // The tier bought is the purchase's, whatever the run count reads by now.
            grant(n, [n] { LayerTreasureExpressSale::grantTrain(n - 32); });
            LayerTreasureExpressGrab::boughtTier = n - 32;
            addPopup<LayerTreasureExpressGrab>(scene, 0, "LayerSaleTreasureExpressComplete");
            onChild<LayerTreasureExpressSale>(scene, 558, [](LayerTreasureExpressSale* sale) { sale->updateView(); });
        }
}

// 16. The magical sale.
void purchaseRow16(eng::Node* scene)
{
    if (pending(30))
    {
        grant(30,
              []
              {
                  addEach({G::AddFiveCards, G::WildCard, G::StartBooster3, G::StartBooster2, G::StartBooster4}, 3);
                  CoinBalance::addCoins(170000);
                  LayerMagicalSale::reset();
              });
        addPopup<LayerMagicalSaleComplete>(scene, 0, "LayerMagicalSaleComplete");
        onChild<LayerMagicalSale>(scene, 560, [](LayerMagicalSale* sale) { sale->updateView(); });
    }
}

// 18. Flower sale packs: each of 34..36.
void purchaseRow18(eng::Node* scene)
{
    for (int n = 34; n <= 36; ++n)
    {
        if (!pending(n))
            continue;
        const int pack = n - 34;
        grant(n,
              [pack, n]
              {
                  for (int slot = 0; slot <= (n == 36 ? 3 : 2); ++slot)
                  {
                      // A slot without a choice (a report after a new run's reset) pays nothing.
                      const Item item = LayerFlowerSale::getSaleItem(pack, slot);
                      if (item.item != GameItem::None && item.count > 0)
                          GameItemStore::addCount(item.item, item.count);
                  }
                  LayerFlowerSale::addBuyCount(pack);
              });
        LayerFlowerSaleMore::buyIndex = pack;
        addPopup<LayerFlowerSaleMore>(scene, 0, "LayerFlowerSaleComplete");
        onChild<LayerFlowerSale>(scene, 561, [](LayerFlowerSale* sale) { sale->updateView(); });
    }
}

// 22. Wonder deals.
void purchaseRow22(eng::Node* scene)
{
    if (pending(46))
    {
        // The deal of the last requested purchase, whatever the row shows by now.
        grant(46, [] { LayerWonderDeals::grantDeal(LayerWonderDeals::getBuyDeal()); });
        addPopup<LayerWonderDealsComplete>(scene, 0, LayerWonderDealsComplete::kName);
        onChild<LayerWonderDeals>(scene, 566, [](LayerWonderDeals* deals) { deals->updateView(); });
    }
}

// 27. The egg smash shop: 62..65 each pay the shop's top pack and advance the shop in the
// counter's batch; an open shop only plays the pack's flight.
void purchaseRow27(eng::Node* scene)
{
    for (int n = 62; n <= 65; ++n)
    {
        if (!pending(n))
            continue;
        grant(n, [] { LayerEggSmash::grantShopPack(); });
        onChild<LayerEggSmashShop>(scene, 572,
                                   [](LayerEggSmashShop* shop)
                                   {
                                       if (NodeEggSmashShopItem* item = shop->itemNode())
                                           item->playRewardAnimation();
                                   });
    }
}

// 30. The Jolly Santa shop: the pack of the tier reached is owed until its popup's claim,
// which counts it in the purchase series; a pack no popup holds is paid and counted here.
void purchaseRow30(eng::Node* scene)
{
    LayerJollySantaEvent::payUnclaimedPacks(scene);
    if (pending(72))
    {
        const int tier = LayerJollySantaEvent::getGiftCount();
        grant(72,
              [tier]
              {
                  LayerJollySantaEvent::addBoughtCount(1);
                  OwedPurchases::record(72, LayerJollySantaEvent::shopPack(tier), tier,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        addPopup<LayerJollySantaShopComplete>(scene, 0, "LayerJollySantaShopComplete");
    }
}

// 35. The open-box sale.
void purchaseRow35(eng::Node* scene)
{
    if (pending(82))
    {
        // Owed until the popup's claim, which pays it.
        grant(82, [] { OwedPurchases::record(82, LayerOpenBoxSaleComplete::pack()); });
        addPopup<LayerOpenBoxSaleComplete>(scene, 0, "LayerOpenBoxSaleComplete");
    }
}

// 36., 37. The open-box quest pass and its second track.
void purchaseRow36(eng::Node* scene)
{
    for (int n : {83, 84})
        if (pending(n))
        {
            // A late or repeated report leaves the pass state as it is (setBought logs it).
            grant(n, [n] { LayerOpenBoxEvent::setBought(n == 83 ? 1 : 3); });
            addPopup<LayerOpenBoxQuestPassComplete>(scene, 0, "LayerOpenBoxQuestPassComplete");
        }
}

// 42. The special offer (flash sale kind 6): each of 50..53.
void purchaseRow42(eng::Node* scene)
{
    for (int n = 50; n <= 53; ++n)
    {
        if (!pending(n))
            continue;
        closeEntry(scene, 584);
        grant(n, [n] { LayerSpecialOffer::grantPack(n - LayerSpecialOffer::kFirstPurchaseIndex); });
        LayerSpecialOfferComplete::buyIndex = n - 50;
        addPopup<LayerSpecialOfferComplete>(scene, 0, "LayerNewYearSpecialsComplete");
    }
}

/// A running magical sale counts the won level's star.
void addMagicalSaleStar(int)
{
    if (LayerMagicalSale::getSecondsLeft() > 0)
        LayerMagicalSale::setStarCount(LayerMagicalSale::getStarCount() + 1);
}

// A won table's deposit: a running piggy that can still take coins gets it before the won
// screen, which its popup then opens.
bool piggyBankDeposit(LayerCardTable& table, eng::Node& owner)
{
    const std::string name = getTableString(LayerPiggyBankSave::kNameEntry);
    if (LayerPiggyBank::getSecondsLeft() < 1 || LayerPiggyBank::isBought() ||
        LayerPiggyBank::count() >= LayerPiggyBank::fullCoinsCount || owner.childByName(name) != nullptr)
        return false;
    LayerPiggyBankSave* save = LayerPiggyBankSave::create(&table);
    if (save == nullptr)
        return false;
    owner.addChild(save, 3, name);
    return true;
}

// The guide steps of this folder: step 0 is the map icon's. Per row: text id, lines, bubble Y,
// finger rotation and offset, catcher scale and tag, dim, bubble scale, bubble X, bubble shown,
// catcher anchor.
void registerGuides()
{
    // The egg smash: 0 the map icon, 1 the reward panel, 2 the hammer button, 3 the sixth egg once
    // armed, 4 the reward panel of a new board.
    GuideSteps::registerGuide(GuideId::EggSmash,
                              {{&LayerEggSmash::getGuideStep, &LayerEggSmash::setGuideStep},
                               [] { return LayerEggSmash::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {nullptr, 669, 3, 360, 90, {110, 0}},
                                   {nullptr, 670, 3, 160, 90, {190, 0}, 6, 2.2f, 13},
                                   {nullptr, 671, 1, 500, 0, {0, 110}, 3.5f, 0.8f},
                                   {nullptr, 672, 1, 500, 90, {120, 70}, 1.5f, 1.5f, 14, -1, 0, 0, -1, {0.5f, 0.2f}},
                                   {nullptr, 673, 2, 180, 90, {340, -75}, 6, 2.5f},
                               }});
    // The Jolly Santa: 0 the map icon, 1 the board's play button, 2 the tap target once a run is
    // armed.
    GuideSteps::registerGuide(GuideId::JollySanta,
                              {{&LayerJollySantaEvent::getGuideStep, &LayerJollySantaEvent::setGuideStep},
                               [] { return LayerJollySantaEvent::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {"hit_jolly_santa.csv", 1, 2, 360, 90, {110, 0}},
                                   {"hit_jolly_santa.csv", 2, 2, 360, 90, {210, 0}, 3, 1},
                                   {"hit_jolly_santa.csv", 3, 3, 130, 90, {180, 0}, 6, 4, 17, 0},
                               }});
    // The treasure express on "te_guide": the icon, the spin button, the train; every step needs
    // the sale running.
    using TE = LayerTreasureExpressSale;
    GuideSteps::registerGuide(
        GuideId::TreasureExpress,
        {GuideStepStore::key("te_guide"),
         [] { return TE::getSecondsLeft() >= 1; },
         true,
         {
             {TE::kTextFile, 1, 2, 500, 90, {90, 0}},
             {TE::kTextFile, 2, 1, 150, 180, {0, -90}, 1, 1, 8, -1, 0, 0, -1, {-1, -1}, false, true},
             {TE::kTextFile, 4, 2, 360, 0, {0, 90}, 100, 100, 6, -1, 0, 0, -1, {-1, -1}, false, true},
         }});
    // The open box (text id step + 1): 0 the map icon, its bubble 150 above it, 1 the ticket panel,
    // 2 a box, 3 the rewards panel, 4 the board progress, 5 the top bar.
    using OB = LayerOpenBoxEvent;
    GuideStepRow icon{OB::kTextFile, 1, 3, 360, 90, {110, 0}};
    icon.bubbleAboveIcon = 150;
    GuideSteps::registerGuide(GuideId::OpenBox, {{&OB::getGuideStep, &OB::setGuideStep},
                                                 [] { return OB::getSecondsLeft() >= 1; },
                                                 false,
                                                 {
                                                     icon,
                                                     {OB::kTextFile, 2, 2, 360, 90, {115, 64}, 1.4f, 2, 25},
                                                     {OB::kTextFile, 3, 1, 580, -90, {-135, 0}, 1.6f, 1},
                                                     {OB::kTextFile, 4, 1, 420, 0, {0, 145}, 5, 1.5f, 24},
                                                     {OB::kTextFile, 5, 1, 200, 180, {0, -150}, 5, 1.5f},
                                                     {OB::kTextFile, 6, 2, 200, 180, {0, -150}, 3, 1.2f},
                                                 }});
}

} // namespace

void registerEventsRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent(
        {T::Jackpot, 26, 172800, 432000, nullptr, &SceneJackpot::endTime, &SceneJackpot::getSecondsLeft});
    EventScheduler::registerEvent({T::TreasureWheel, 31, 86400, 432000, &LayerTreasureWheelSale::reset,
                                   &LayerTreasureWheelSale::endTime, &LayerTreasureWheelSale::getSecondsLeft});
    EventScheduler::registerEvent({T::TreasureExpress, 31, 86400, 432000, &LayerTreasureExpressSale::reset,
                                   &LayerTreasureExpressSale::endTime, &LayerTreasureExpressSale::getSecondsLeft});
    EventScheduler::registerEvent({T::MagicalSale, 31, 172800, 432000, &LayerMagicalSale::reset,
                                   &LayerMagicalSale::endTime, &LayerMagicalSale::getSecondsLeft});
    EventScheduler::registerEvent({T::FlowerSale, 31, 86400, 432000, &LayerFlowerSale::reset, &LayerFlowerSale::endTime,
                                   &LayerFlowerSale::getSecondsLeft});
    EventScheduler::registerEvent({T::WonderDeals, 31, 172800, 432000, &LayerWonderDeals::reset,
                                   &LayerWonderDeals::endTime, &LayerWonderDeals::getSecondsLeft});
    EventScheduler::registerEvent({T::EggSmash, 31, 259200, 432000, &LayerEggSmash::reset, &LayerEggSmash::endTime,
                                   &LayerEggSmash::getSecondsLeft});
    EventScheduler::registerEvent({T::JollySanta, 31, 259200, 432000, &LayerJollySantaEvent::reset,
                                   &LayerJollySantaEvent::endTime, &LayerJollySantaEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::OpenBox, 31, 518400, 432000, &LayerOpenBoxEvent::reset,
                                   &LayerOpenBoxEvent::endTime, &LayerOpenBoxEvent::getSecondsLeft});

    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(7, &purchaseRow7);
    PurchaseRows::registerRow(13, &purchaseRow13);
    PurchaseRows::registerRow(14, &purchaseRow14);
    PurchaseRows::registerRow(16, &purchaseRow16);
    PurchaseRows::registerRow(18, &purchaseRow18);
    PurchaseRows::registerRow(22, &purchaseRow22);
    PurchaseRows::registerRow(27, &purchaseRow27);
    PurchaseRows::registerRow(30, &purchaseRow30);
    PurchaseRows::registerRow(35, &purchaseRow35);
    PurchaseRows::registerRow(36, &purchaseRow36);
    PurchaseRows::registerRow(42, &purchaseRow42);

    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::JackpotFreeDrops, [](GameItem, int n) { SceneJackpot::addFreeDrops(n); });
    GameItemStore::registerRoute(ItemRoute::EggSmashTickets, [](GameItem, int n) { LayerEggSmash::addTickets(n); });
    GameItemStore::registerRoute(ItemRoute::JollySantaTickets,
                                 [](GameItem, int n) { LayerJollySantaEvent::addTickets(n); });
    GameItemStore::registerRoute(ItemRoute::OpenBoxTickets, [](GameItem, int n) { LayerOpenBoxEvent::addTickets(n); });
    GameItemStore::registerGrant(GameItem::OpenBoxProgress, &LayerOpenBoxEvent::addBoxProgress);

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(TicketKind::TreasureExpress,
                                  {[]() -> NodeLevelTicket* { return NodeTreasureExpressTicket::create(); },
                                   &NodeTreasureExpressTicket::count, 6032});
    LayerLevelHud::registerTicket(
        TicketKind::EggSmash,
        {[]() -> NodeLevelTicket* { return NodeEggSmashTicket::create(); }, &NodeEggSmashTicket::count, 6040});
    LayerLevelHud::registerTicket(
        TicketKind::JollySanta,
        {[]() -> NodeLevelTicket* { return NodeJollySantaTicket::create(); }, &NodeJollySantaTicket::count, 6044});
    LayerLevelHud::registerTicket(
        TicketKind::OpenBox,
        {[]() -> NodeLevelTicket* { return NodeOpenBoxTicket::create(); }, &NodeOpenBoxTicket::count, 6050});

    // The tokens a new deal places on table cards while the event runs, by their order in the
    // deal: probe, quota, count, slot.
    CardTableModel::registerTokenRow(1, {[] { return LayerTreasureExpressSale::getSecondsLeft() > 0; }, 5,
                                         &drawBelow<7>, &CardTokens::treasureExpress});
    CardTableModel::registerTokenRow(
        3, {[] { return LayerEggSmash::getSecondsLeft() > 0; }, 5, &drawBelow<3>, &CardTokens::eggSmash});
    CardTableModel::registerTokenRow(
        4, {[] { return LayerJollySantaEvent::getSecondsLeft() > 0; }, 1, &drawBelow<2>, &CardTokens::jollySanta});
    CardTableModel::registerTokenRow(5, {[] { return LayerOpenBoxEvent::getSecondsLeft() > 0; }, 2,
                                         &LayerOpenBoxEvent::getNextBoxCost, &CardTokens::openBox});

    // The piggy bank's deposit between a won table and its won screen.
    LayerCardTable::registerWinDeposit(&piggyBankDeposit);

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(
        2, {"jackpot", &SceneJackpot::getSecondsLeft, []() -> eng::Node* { return LayerJackpotWin::create(); }, 1967});
    LayerLevelWin::registerGainRow(9, {"treasure express", &LayerTreasureExpressSale::getSecondsLeft,
                                       []() -> eng::Node* { return LayerTreasureExpressWin::create(); }, 1974});
    LayerLevelWin::registerGainRow(15, {"egg smash", &LayerEggSmash::getSecondsLeft,
                                        []() -> eng::Node* { return LayerEggSmashWin::create(); }, 1980});
    LayerLevelWin::registerGainRow(17, {"jolly santa", &LayerJollySantaEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerJollySantaReward::create(); }, 1982});
    LayerLevelWin::registerGainRow(20, {"open box", &LayerOpenBoxEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerOpenBoxInfo::create(); }, 1985});

    // What a won level records, in the win's store batch.
    LayerLevelWin::registerWinRecord(LayerLevelWin::WinStep::Recorded, 2, &addMagicalSaleStar);

    // The guide steps.
    registerGuides();

    // The open-box pass and board under a reward popup show what it paid.
    LayerRewardItems::registerScreenBelow(LayerRewardItems::Refresh::Shown, LayerOpenBoxQuestPass::kNameEntry,
                                          [](eng::Node* screen)
                                          {
                                              if (auto* pass = dynamic_cast<LayerOpenBoxQuestPass*>(screen))
                                                  pass->updateView();
                                          });
    LayerRewardItems::registerScreenBelow(LayerRewardItems::Refresh::Shown, LayerOpenBoxEvent::kNameEntry,
                                          [](eng::Node* screen)
                                          {
                                              if (auto* board = dynamic_cast<LayerOpenBoxEvent*>(screen))
                                                  board->updateView();
                                          });
}
