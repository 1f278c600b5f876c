#include "src/merge/MergeRegistration.h"

#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GuideSteps.h"
#include "src/core/PurchaseRows.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBossIsland.h"
#include "src/merge/LayerMergeBossPurchaseDone.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeRubyDone.h"
#include "src/merge/LayerMergeStoreNotice.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeDrawing.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeTicket.h"

namespace
{
using namespace purchase;

// 4. Merge store: chests and coins.
void purchaseRow4(eng::Node* scene)
{
    if (int n = firstPending(23, 25))
    {
        const int kind = n == 23 ? 1 : 2;
        LayerMergeStoreNotice::type = kind;
        grant(n,
              [&]
              {
                  ItemMergeChest::addChests(1, kind);
                  CoinBalance::addCoins(n == 23 ? 20000 : 50000);
              });
        addPopup<LayerMergeStoreNotice>(scene, 3, "LayerMergeStoreComplete");
    }
}

// 40. The merge boss pass.
void purchaseRow40(eng::Node* scene)
{
    if (pending(96))
    {
        grant(96, [] { LayerMergeBossIsland::setVip(); });
        onChild<LayerMergeBossIsland>(scene, 582, [](LayerMergeBossIsland* island) { island->updateView(); });
        closeEntry(scene, 583);
        addPopup<LayerMergeBossPurchaseDone>(scene, 3);
    }
}

// 41. Merge rubies.
void purchaseRow41(eng::Node* scene)
{
    if (int n = firstPending(97, 99))
    {
        const int rubies = n == 97 ? 30 : n == 98 ? 65 : 160;
        grant(n, [rubies] { MergeConfig::addRubies(rubies); });
        if (auto* popup = addPopup<LayerMergeRubyDone>(scene, 3, "LayerMergeStoreCompleteRuby"))
            popup->setCount(rubies);
    }
}

/// n items of the item's type and level onto the merge board's waiting list.
void addToMergeBoard(GameItem item, int n)
{
    const MergeItemData merge = NodeMergeItem::getMergeData(item);
    for (int i = 0; i < n; ++i)
        MergeConfig::addItemsToPlate(merge.type, merge.level);
}

// The merge scene's intro steps on its config, and the welcome-back guide, which shows every time.
void registerGuides()
{
    GuideSteps::registerGuide(GuideId::MergeIntro, {{[] { return MergeConfig::get(EMergeConfig::IntroGuideStep); },
                                                     [](int v) { MergeConfig::set(EMergeConfig::IntroGuideStep, v); }},
                                                    nullptr,
                                                    false,
                                                    {
                                                        {"hit_merge.csv", 51, 2, 200, 0, {0, 1200}, 100, 100},
                                                        {"hit_merge.csv", 52, 2, 200, 0, {0, 1200}, 100, 100},
                                                    }});
    GuideSteps::registerGuide(
        GuideId::MergeWelcomeBack,
        {{[] { return 0; }, [](int) {}}, nullptr, false, {{"hit_merge.csv", 49, 2, 360, 0, {0, 1200}, 100, 100}}});
}

} // namespace

void registerMergeRows()
{
    // The purchase poll's rows, by their row numbers.
    PurchaseRows::registerRow(4, &purchaseRow4);
    PurchaseRows::registerRow(40, &purchaseRow40);
    PurchaseRows::registerRow(41, &purchaseRow41);

    // The item routes this folder owns.
    GameItemStore::registerRoute(ItemRoute::MergeBoardItem, &addToMergeBoard);
    GameItemStore::registerRoute(ItemRoute::MergeChest, [](GameItem item, int n)
                                 { ItemMergeChest::addChests(n, toInt(item) - toInt(GameItem::MergeChest0)); });
    GameItemStore::registerRoute(ItemRoute::MergeRubies, [](GameItem, int n) { MergeConfig::addRubies(n); });

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(TicketKind::Merge, {[]() -> NodeLevelTicket* { return NodeMergeTicket::create(); },
                                                      &NodeMergeTicket::count, 6028, &NodeMergeTicket::credited});

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(4, {"merge", &LayerMergeEntry::getSecondsLeft,
                                       []() -> eng::Node* { return NodeMergeDrawing::create(); }, 1969});

    // The guide steps.
    registerGuides();
}
