#include "src/passes/PassesRegistration.h"

#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/core/EventScheduler.h"
#include "src/core/GuideSteps.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PurchaseRows.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerAdventurePassBuy.h"
#include "src/passes/LayerAdventurePassBuyComplete.h"
#include "src/passes/LayerFlowerPass.h"
#include "src/passes/LayerFlowerPassBuyComplete.h"
#include "src/passes/LayerMonthlyQuest.h"
#include "src/passes/LayerMonthlyQuestBuyComplete.h"
#include "src/passes/LayerSnowmanRiderComplete.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/LayerSnowmanRiderWin.h"
#include "src/passes/NodeAdventurePassIcon.h"
#include "src/passes/NodeSnowmanTicket.h"

#include "engine/base/Random.h"

namespace
{
using T = EActivitiesType;

using namespace purchase;

// 5. The level pass's paid track: one of 29, 87, 88 per tick.
void purchaseRow5(eng::Node* scene)
{
    for (int n : {29, 87, 88})
        if (pending(n))
        {
            grant(n, [] { LayerFlowerPass::grantVip(); });
            onChild<LayerFlowerPass>(scene, 545, [](LayerFlowerPass* pass) { pass->updateView(); });
            closeEntry(scene, 546);
            addPopup<LayerFlowerPassBuyComplete>(scene, 3);
            break;
        }
}

// 6. The monthly quest's paid track.
void purchaseRow6(eng::Node* scene)
{
    if (pending(19))
    {
        grant(19, [] { LayerMonthlyQuest::setVip(); });
        onChild<LayerMonthlyQuest>(scene, 547, [](LayerMonthlyQuest* quest) { quest->updateView(); });
        closeEntry(scene, 548);
        addPopup<LayerMonthlyQuestBuyComplete>(scene, 3);
    }
}

// 25. The snowman rider pass: the ride's haul is paid with the bought flag in the counter's
// batch; the complete popup only shows it.
void purchaseRow25(eng::Node* scene)
{
    if (pending(60))
    {
        grant(60,
              []
              {
                  LayerSnowmanRiderEvent::setBought();
                  LayerSnowmanRiderEvent::grantHaul();
              });
        onChild<LayerSnowmanRiderEvent>(scene, 569, [](LayerSnowmanRiderEvent* e) { e->updateView(); });
        addPopup<LayerSnowmanRiderComplete>(scene, 0, "LayerSnowmanRiderShopComplete");
        closeEntry(scene, 570);
    }
}

// 38. The adventure pass: each of 85, 86.
void purchaseRow38(eng::Node* scene)
{
    for (int n : {85, 86})
    {
        if (!pending(n))
            continue;
        grant(n,
              [n]
              {
                  if (n == 85)
                      LayerAdventurePass::setBuy(1);
                  LayerAdventurePass::setVipIndex(1);
              });
        addPopup<LayerAdventurePassBuyComplete>(scene, 0, "LayerAdventurePassBuyComplete");
        onChild<LayerAdventurePassBuy>(scene, 580, [](LayerAdventurePassBuy* buy) { buy->closeTransactional(); });
    }
}

/// The pass's won-level tasks wait in its pending progress until the map commits them.
void reportWonLevelTasks(int totalCoins)
{
    LayerAdventurePass::reportTask(AdventurePassType::WinLevels);
    LayerAdventurePass::reportTask(AdventurePassType::WinLevel);
    LayerAdventurePass::reportTask(AdventurePassType::WinCoins, totalCoins);
}

// A ride's pause: the whole screen stays playable under an undimmed overlay.
constexpr GuideStepRow rideStep(int text, int lines, int rotation, eng::Vec2 offset)
{
    GuideStepRow row{nullptr, text, lines, 120, rotation, offset, 100, 100};
    row.dimOpacity = 0;
    row.playThrough = true;
    return row;
}

// The guide steps of this folder: step 0 is the map icon's. Per row: text id, lines, bubble Y,
// finger rotation and offset, catcher scale and tag.
void registerGuides()
{
    // The monthly quest's steps have their own placements; its map icon step needs it unlocked.
    GuideSteps::registerGuide(GuideId::MonthlyQuest, {{}, &LayerMonthlyQuest::isUnlocked, false, {}});
    // The snowman rider: 0 the map icon, 1 the play button, 2..4 the ride's pauses, which leave
    // the ride playable below.
    GuideSteps::registerGuide(GuideId::SnowmanRider,
                              {{&LayerSnowmanRiderEvent::getGuideStep, &LayerSnowmanRiderEvent::setGuideStep},
                               [] { return LayerSnowmanRiderEvent::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {nullptr, 618, 2, 480, 90, {110, 0}},
                                   {nullptr, 619, 1, 400, 0, {0, 110}, 3, 1},
                                   rideStep(620, 1, 180, {-120, 110}),
                                   rideStep(621, 1, 0, {-120, -80}),
                                   rideStep(622, 3, 0, {-120, 480}),
                               }});
    // The adventure pass: 0 the map icon, 1 the task panel, 2 the task area, 3 the view button, 4
    // the tiers and the claim area.
    GuideSteps::registerGuide(GuideId::AdventurePass,
                              {{&LayerAdventurePass::getGuideStep, &LayerAdventurePass::setGuideStep},
                               [] { return LayerAdventurePass::getSecondsLeft() >= 1; },
                               false,
                               {
                                   {"hit_adventure_pass.csv", 0, 2, 360, 90, {110, 0}},
                                   {"hit_adventure_pass.csv", 1, 2, 520, 90, {190, 0}, 3, 2.4f, 26},
                                   {"hit_adventure_pass.csv", 2, 1, 200, 0, {0, 80}, 3, 0.5f, 26},
                                   {"hit_adventure_pass.csv", 3, 1, 220, 180, {0, -90}, 100, 100, 26},
                                   {"hit_adventure_pass.csv", 4, 2, 500, 90, {130, 0}, 100, 100, 26},
                               }});
}

} // namespace

void registerPassesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::SnowmanRider, 31, 86400, 432000, &LayerSnowmanRiderEvent::reset,
                                   &LayerSnowmanRiderEvent::endTime, &LayerSnowmanRiderEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::AdventurePass, 31, 345600, 432000, &LayerAdventurePass::reset,
                                   &LayerAdventurePass::endTime, &LayerAdventurePass::getSecondsLeft});

    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(5, &purchaseRow5);
    PurchaseRows::registerRow(6, &purchaseRow6);
    PurchaseRows::registerRow(25, &purchaseRow25);
    PurchaseRows::registerRow(38, &purchaseRow38);

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(
        TicketKind::Snowman,
        {[]() -> NodeLevelTicket* { return NodeSnowmanTicket::create(); }, &NodeSnowmanTicket::count, 6036});

    // The card table's task reports feed the adventure pass.
    LevelTaskReports::plugIn({&LayerAdventurePass::reportTask, &LayerAdventurePass::reportSuitPlayed,
                              &LayerAdventurePass::clearTaskProgress});

    // The snowman's tokens on a new deal while it runs (second in the deal): up to five cards,
    // each a draw of 0..6.
    CardTableModel::registerTokenRow(2, {[] { return LayerSnowmanRiderEvent::getSecondsLeft() > 0; }, 5,
                                         [] { return eng::random::next() % 7; }, &CardTokens::snowman});

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(13, {"snowman rider", &LayerSnowmanRiderEvent::getSecondsLeft,
                                        []() -> eng::Node* { return LayerSnowmanRiderWin::create(); }, 1978});

    // What a won level records, in the win's store batch.
    LayerLevelWin::registerWinRecord(LayerLevelWin::WinStep::Recorded, 1,
                                     [](int) { LayerMonthlyQuest::countMonthlyLevel(); });
    LayerLevelWin::registerWinRecord(LayerLevelWin::WinStep::AfterCoins, 1, &reportWonLevelTasks);

    // The guide steps.
    registerGuides();

    // The adventure pass queued by its icon opens as the map's gift popup closes (popup 22).
    LayerGiftReward::registerWaitingPopup(22, &NodeAdventurePassIcon::isLayerPending);

    // The level pass under a reward popup shows the new state once the items have landed.
    LayerRewardItems::registerScreenBelow(LayerRewardItems::Refresh::Landed, LayerFlowerPass::kNodeNameEntry,
                                          [](eng::Node* screen)
                                          {
                                              if (auto* pass = dynamic_cast<LayerFlowerPass*>(screen))
                                                  pass->updateView();
                                          });
}
