#include "src/hub/RegisterFeatures.h"

#include "src/boardgames/BoardGamesRegistration.h"
#include "src/cardgame/CardGameRegistration.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/MapScene.h"
#include "src/core/PurchaseRows.h"
#include "src/events/EventsRegistration.h"
#include "src/farm/FarmRegistration.h"
#include "src/home/HomeRegistration.h"
#include "src/hub/SceneMain.h"
#include "src/merge/MergeRegistration.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/core/LayerMiniGamePurchaseComplete.h"
#include "src/minigames/MiniGamesRegistration.h"
#include "src/passes/PassesRegistration.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/RunnerRegistration.h"

#include <array>

namespace
{
using G = GameItem;
using namespace purchase;

// 3. Mini-game packs: an item, coins and the selling event's tickets.
void purchaseRow3(eng::Node* scene)
{
    if (int n = firstPending(26, 28))
    {
        struct Pack
        {
            GameItem item;
            int count, coins, tickets;
        };
        static constexpr std::array<Pack, 3> kPacks = {
            {{G::AddFiveCards, 3, 20000, 75}, {G::WildCard, 4, 30000, 150}, {G::WildCard, 6, 40000, 240}}};
        const Pack& pack = kPacks[size_t(n - 26)];
        int target = LayerMiniGamePurchaseComplete::purchaseTarget;
        grant(n,
              [&]
              {
                  // The shop that sold it, as stored at the buy: the purchase may arrive after a restart.
                  target = LayerMiniGamePurchaseComplete::storedPurchaseTarget();
                  GameItemStore::addCount(pack.item, pack.count);
                  CoinBalance::addCoins(pack.coins);
                  if (target == 1)
                      LayerMonkeyRunEvent::addTickets(pack.tickets);
                  else if (target == 0)
                      LayerMagicPairEvent::addTickets(pack.tickets);
                  else
                      ENG_LOGW("mini-game pack %d sold for unknown event %d: its tickets go nowhere", n, target);
              });
        if (auto* popup = addPopup<LayerMiniGamePurchaseComplete>(scene, 10, LayerMiniGamePurchaseComplete::kName))
        {
            popup->setCounts(pack.count, pack.coins, pack.tickets);
            popup->setRewardItems(pack.item, G::Coins, target == 1 ? G::CountedItem16 : G::CountedItem17);
        }
    }
}

} // namespace

void registerFeatures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MapScene::plugIn({[]() -> MapScene* { return SceneMain::createScene(); }, &SceneMain::layerNameEntry});
    // The tables keep their rows by their own keys (event type, product row), so this order only
    // decides which feature's rows are in first.
    // The purchase row of the mini-game packs, which pay tickets of two features.
    PurchaseRows::registerRow(3, &purchaseRow3);
    registerCardGameRows();
    registerEventsRows();
    registerPassesRows();
    registerFarmRows();
    registerMergeRows();
    registerHomeRows();
    registerBoardGamesRows();
    registerRunnerRows();
    registerMiniGamesRows();
}
