#include "src/minigames/MiniGamesRegistration.h"

#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/PurchaseRows.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerBingoSaleLadder.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerBingoWinRow.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerJigsawShopComplete.h"
#include "src/minigames/LayerJigsawWin.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerMagicPairWinRow.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerPandaBingoShopComplete.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/minigames/LayerWheelWinRow.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/minigames/LayerWishWheelReward.h"
#include "src/minigames/NodeBingoTicket.h"
#include "src/minigames/NodeMagicPairTicket.h"
#include "src/minigames/NodeRouletteTicket.h"
#include "src/minigames/NodeShellTicket.h"
#include "src/minigames/NodeWishWheelTicket.h"

#include <string>

namespace
{
using T = EActivitiesType;

using namespace purchase;

// 15. The wish wheel: the prize at the best reached is paid, then the wheel restarts; the
// popup shows what was paid.
void purchaseRow15(eng::Node* scene)
{
    if (pending(31))
    {
        auto* wheel = dynamic_cast<LayerWishWheelEvent*>(childOf(scene, 559)); // looked up before the popup
        grant(31, [] { LayerWishWheelReward::paidBest = LayerWishWheelEvent::payPrize(); });
        addPopup<LayerWishWheelReward>(scene, 0, LayerWishWheelReward::kNodeName);
        if (wheel)
            wheel->updateView();
    }
}

// 19. Jigsaw shop: each of 37..39.
void purchaseRow19(eng::Node* scene)
{
    for (int n = 37; n <= 39; ++n)
    {
        if (!pending(n))
            continue;
        const int dice = LayerJigsawEvent::getDice();
        grant(n, [n] { LayerJigsawEvent::grantPack(n + 50); });
        LayerJigsawShopComplete::buyIndex = n + 50;
        addPopup<LayerJigsawShopComplete>(scene, 0, "LayerJigsawComplete");
        onChild<LayerJigsawEvent>(scene, 562,
                                  [dice](LayerJigsawEvent* jigsaw)
                                  {
                                      jigsaw->updateView();
                                      if (dice == 0)
                                          jigsaw->activateRollButton();
                                  });
    }
}

// 23. The super roulette's bought spin, on the open offer or a new one.
void purchaseRow23(eng::Node* scene)
{
    if (pending(47))
    {
        // The spin is drawn and its ten-fold prize paid with the purchase; the wheel shows it.
        grant(47, [] { LayerSuperRoulette::payOfferSpin(); });
        const std::string name = getTableString(567);
        auto* offer = scene->childAs<LayerSuperRouletteOffer>(name);
        if (!offer)
            offer = addPopup<LayerSuperRouletteOffer>(scene, 0, name);
        if (offer)
            offer->spin();
    }
}

// 33. The bingo shop: each of 78..80; 78 is the daily pack whose free claim restarts now.
void purchaseRow33(eng::Node* scene)
{
    for (int n = 78; n <= 80; ++n)
    {
        if (!pending(n))
            continue;
        grant(n,
              [n]
              {
                  if (n == 78)
                      LayerBingoTicketShop::markDailyPackBought();
                  LayerBingoTicketShop::grantPack(n - 78);
              });
        if (n == 78)
            onChild<LayerBingoTicketShop>(scene, 578, [](LayerBingoTicketShop* shop) { shop->refreshFreeButton(); });
        LayerPandaBingoShopComplete::buyIndex = n - 78;
        addPopup<LayerPandaBingoShopComplete>(scene, 0, "LayerPandaBingoShopComplete");
    }
}

// 34. The bingo sale ladder.
void purchaseRow34(eng::Node* scene)
{
    if (pending(81))
    {
        grant(81, [] { LayerBingoSaleLadder::grantBoughtStep(); });
        onChild<LayerBingoSaleLadder>(scene, 579, [](LayerBingoSaleLadder* ladder) { ladder->collectReward(); });
    }
}

/// The shell floors take a won level's ticket while fewer than ten are held.
bool shellTakesTicket()
{
    return LayerShellEvent::getTickets() <= 9;
}

void shellAddTicket()
{
    LayerShellEvent::addTickets(1);
}

// The guide steps of this folder: step 0 is the map icon's. Per row: text id, lines, bubble Y,
// finger rotation and offset, catcher scale and tag, dim, bubble scale.
void registerGuides()
{
    GuideSteps::registerGuide(GuideId::PandaBingo,
                              {{&LayerPandaBingoEvent::getGuideStep, &LayerPandaBingoEvent::setGuideStep},
                               [] { return LayerPandaBingoEvent::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {"hit_bingo.csv", 0, 2, 360, 90, {110, 0}},
                                   {"hit_bingo.csv", 1, 1, 100, 90, {230, 0}, 100, 100, 22, 0, 0.9f},
                                   {"hit_bingo.csv", 2, 1, 460, 0, {0, 110}, 3, 1, 8, -1, 1.0f},
                                   {"hit_bingo.csv", 3, 2, 100, 90, {280, 20}, 100, 100, 23, 0},
                                   {"hit_bingo.csv", 4, 1, 460, 0, {0, 110}, 3, 1},
                               }});
    GuideSteps::registerGuide(GuideId::Jigsaw, {{&LayerJigsawEvent::getGuideStep, &LayerJigsawEvent::setGuideStep},
                                                [] { return LayerJigsawEvent::getSecondsLeft() >= 1; },
                                                false,
                                                {
                                                    {"hit_flower_sale.csv", 7, 2, 480, 90, {110, 0}},
                                                    {"hit_flower_sale.csv", 8, 2, 480, -90, {-150, 60}},
                                                    {"hit_flower_sale.csv", 12, 1, 480, -90, {-150, -20}},
                                                }});
    // The magic pair board's one step on its config slot 5, shown while it is 0.
    GuideSteps::registerGuide(GuideId::MagicPair,
                              {{[] { return LayerMagicPairBoard::readConfig(MagicPairConfig::GuideStep); },
                                [](int v) { LayerMagicPairBoard::saveConfig(MagicPairConfig::GuideStep, v); }},
                               nullptr,
                               false,
                               {{nullptr, 368, 3, 250, 270, {-110, 0}, 2, 2}}});
    // The super roulette's step 0: the wheel screen's spin button.
    GuideSteps::registerGuide(GuideId::SuperRoulette,
                              {{&LayerSuperRoulette::getGuideStep, &LayerSuperRoulette::setGuideStep},
                               nullptr,
                               false,
                               {{LayerSuperRoulette::kTexts, 5, 1, 500, 0, {0, 120}, 100, 100}}});
}

} // namespace

void registerMiniGamesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerTournament({&LayerStarTournamentEvent::tryStart, &LayerStarTournamentEvent::reset,
                                        &LayerStarTournamentEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::MagicPair, 31, 172800, 691200, &LayerMagicPairEvent::resetProgress,
                                   &LayerMagicPairEvent::endTime, &LayerMagicPairEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::Shell, 27, 259200, 604800, &LayerShellEvent::resetProgress,
                                   &LayerShellEvent::endTime, &LayerShellEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::WishWheel, 31, 86400, 432000, &LayerWishWheelEvent::reset,
                                   &LayerWishWheelEvent::endTime, &LayerWishWheelEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::Jigsaw, 31, 86400, 432000, &LayerJigsawEvent::reset, &LayerJigsawEvent::endTime,
                                   &LayerJigsawEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::CarRace, 31, 86400, 432000, &LayerCarRaceEvent::reset,
                                   &LayerCarRaceEvent::endTime, &LayerCarRaceEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::SuperRoulette, 31, 86400, 432000, &LayerSuperRoulette::reset,
                                   &LayerSuperRoulette::endTime, &LayerSuperRoulette::getSecondsLeft});
    EventScheduler::registerEvent({T::PandaBingo, 31, 86400, 432000, &LayerPandaBingoEvent::reset,
                                   &LayerPandaBingoEvent::endTime, &LayerPandaBingoEvent::getSecondsLeft});

    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(15, &purchaseRow15);
    PurchaseRows::registerRow(19, &purchaseRow19);
    PurchaseRows::registerRow(23, &purchaseRow23);
    PurchaseRows::registerRow(33, &purchaseRow33);
    PurchaseRows::registerRow(34, &purchaseRow34);

    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::PandaBingoTickets,
                                 [](GameItem, int n) { LayerPandaBingoEvent::addTickets(n); });

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(
        TicketKind::MagicPair,
        {[]() -> NodeLevelTicket* { return NodeMagicPairTicket::create(); }, &NodeMagicPairTicket::count, 6022});
    LayerLevelHud::registerTicket(
        TicketKind::WishWheel,
        {[]() -> NodeLevelTicket* { return NodeWishWheelTicket::create(); }, &NodeWishWheelTicket::count, 6030});
    LayerLevelHud::registerTicket(
        TicketKind::Roulette,
        {[]() -> NodeLevelTicket* { return NodeRouletteTicket::create(); }, &NodeRouletteTicket::count, 6034});
    LayerLevelHud::registerTicket(TicketKind::Bingo, {[]() -> NodeLevelTicket* { return NodeBingoTicket::create(); },
                                                      &NodeBingoTicket::count, 6048});

    // The jigsaw's die on the map shows again once the level-start popup has closed.
    LayerPlayLevel::registerClosedStep(&LayerJigsawEvent::showSolidDie);

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(1, {"shell floors", &LayerShellEvent::getSecondsLeft,
                                       []() -> eng::Node* { return NodeShellTicket::create(); }, 1966, &shellAddTicket,
                                       &shellTakesTicket});
    LayerLevelWin::registerGainRow(5, {"magic pair", &LayerMagicPairEvent::getSecondsLeft,
                                       []() -> eng::Node* { return LayerMagicPairWinRow::create(); }, 1970});
    LayerLevelWin::registerGainRow(8, {"wish wheel", &LayerWishWheelEvent::getSecondsLeft,
                                       []() -> eng::Node* { return LayerWishWheelWinRow::create(); }, 1973});
    LayerLevelWin::registerGainRow(10, {"jigsaw", &LayerJigsawEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerJigsawWin::create(); }, 1975});
    LayerLevelWin::registerGainRow(12, {"super roulette", &LayerSuperRoulette::getSecondsLeft,
                                        []() -> eng::Node* { return LayerSuperRouletteWinRow::create(); }, 1977});
    LayerLevelWin::registerGainRow(19, {"bingo", &LayerPandaBingoEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerBingoWinRow::create(); }, 1984});
    LayerLevelWin::registerGainRow(
        21, {"car race", &LayerCarRaceEvent::getSecondsLeft, nullptr, 0, &LayerCarRaceEvent::advancePlayer});

    // What a won level records, in the win's store batch.
    LayerLevelWin::registerWinRecord(LayerLevelWin::WinStep::Recorded, 3,
                                     [](int)
                                     { LayerStarTournamentEvent::addUserStars(LevelStarProgress::getStarsCount()); });

    // The guide steps.
    registerGuides();
}
