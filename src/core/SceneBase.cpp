/*
 * Turns completed purchases into granted goods while a scene runs, and opens the coin store when a
 * notification asks for it. A one-second schedule calls dispatchBoughtItems, which pays owed
 * packs, logs pending product numbers it does not know, then runs the registered rows against the
 * scene. A row checks that its product is pending, grants the goods, then adds a thank-you popup.
 * The core's rows are registered once per process, on the first dispatch that has a scene.
 */
#include "src/core/SceneBase.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerFlashSaleBought.h"
#include "src/core/LayerHouseAd.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LayerStorePackageBought.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/LayerWelcomePackBought.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PurchaseRows.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace
{

using G = GameItem;
using namespace purchase;

constexpr const char* kTickKey = "scene_base_purchase_poll";

// A theme outside 1..6, 0 included, gets the default layout, the same one dispatchCoinPacks uses
// whatever the theme.
const char* coinBoxLayout(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_reasonable.csb";
    case 2:
        return "festival/moth_visitor.csb";
    case 3:
        return "spirit/moth_hand.csb";
    case 4:
        return "break/spli_maintaining.csb";
    case 5:
        return "rough/each_help.csb";
    case 6:
        return "careless/each_black.csb";
    default:
        return "twostoryOnto_comp_grateful.csb";
    }
}

// n is a product number counted from 1, so product 1 reads coinsCount[0]; a 0 from firstPending
// must be filtered out by the caller. The grant comes before the box, so a box that cannot be
// created costs the player the message and not the coins.
void grantCoinPack(eng::Node* scene, int n, const char* layout)
{
    const int coins = LayerStoreCoins::coinsCount[size_t(n - 1)];
    grant(n, [coins] { CoinBalance::addCoins(coins); });
    LayerMessageBox* box = LayerMessageBox::create(layout, 17, 0, 3, 1, false);
    if (!box)
        return;
    scene->addChild(box, 10);
    if (eng::ui::Text* message = box->messageLabel())
    {
        message->setText(std::to_string(coins));
        message->setScale(1.0f);
    }
}

/// The flash sales bought from their offers: the offer's node, the items (x2 each), the coins.
struct FlashSaleRow
{
    int product;
    int offerEntry;
    int kind;
    int coins;
};

// 1. Coin packs.
void purchaseRow1(eng::Node* scene)
{
    // Takes one coin pack per run; another pending pack of 1..6 waits for a later tick.
    if (int n = firstPending(1, 6))
        grantCoinPack(scene, n, coinBoxLayout(GameConfig::ui_theme));
}

// 2. Packages: coins and a row of boosters.
void purchaseRow2(eng::Node* scene)
{
    if (int n = firstPending(7, 11))
    {
        // Coins are indexed from product 1 but booster rows from product 7: product 9 reads
        // coinsCount[8] and boosterCounts[2].
        const int coins = LayerStoreCoins::coinsCount[size_t(n - 1)];
        const auto& counts = LayerStoreCoins::boosterCounts[size_t(n - 7)];
        // The body captures locals by reference, so it relies on being run before grant returns.
        grant(n,
              [&]
              {
                  CoinBalance::addCoins(coins);
                  for (size_t k = 0; k < counts.size(); ++k)
                      GameItemStore::addCount(LayerStoreCoins::boostetType[k], counts[k]);
              });
        if (auto* popup = addPopup<LayerStorePackageBought>(scene, 10))
            popup->setContents(coins, counts);
    }
}

// 8.-12. Flash sales of kinds 0..4.
void purchaseRow8(eng::Node* scene)
{
    static constexpr std::array<FlashSaleRow, 5> kFlashSales = {
        {{17, 550, 0, 70000}, {16, 551, 1, 92000}, {15, 552, 2, 12000}, {14, 553, 3, 96000}, {13, 554, 4, 135000}}};
    // Unlike the coin packs, this loop does not stop at the first hit: two sales pending together
    // are both granted in one run, each with its own popup.
    for (const FlashSaleRow& row : kFlashSales)
    {
        if (!pending(row.product))
            continue;
        closeEntry(scene, row.offerEntry);
        grant(row.product,
              [&row]
              {
                  // Kinds 0 and 2 hold the same items and differ in coins alone, 70000 against
                  // 12000. Kind 4 reaches the default branch and gives just its 135000 coins.
                  switch (row.kind)
                  {
                  case 0:
                  case 2:
                      addEach({G::AddFiveCards, G::WildCard, G::Undo, G::StartBooster1, G::StartBooster3,
                               G::StartBooster2, G::StartBooster4},
                              2);
                      break;
                  case 1:
                      addEach({G::StartBooster1, G::StartBooster3, G::StartBooster2, G::StartBooster4}, 2);
                      break;
                  case 3:
                      GameItemStore::addCount(G::WildCard, 11);
                      break;
                  default:
                      break;
                  }
                  CoinBalance::addCoins(row.coins);
              });
        // The popup is handed no kind through addPopup, so this static has to be set before the
        // popup is made.
        LayerFlashSaleBought::type = row.kind;
        addPopup<LayerFlashSaleBought>(scene, 0, "LayerPurchaseComplete");
    }
}

// 24. Flash sale kind 5.
void purchaseRow24(eng::Node* scene)
{
    if (pending(48))
    {
        closeEntry(scene, 568);
        grant(48,
              []
              {
                  GameItemStore::addCount(G::WildCard, 1);
                  GameItemStore::addCount(G::AddFiveCards, 1);
                  GameItemStore::addCount(G::Undo, 5);
                  GameItemStore::addCount(G::LivesRefill, 1);
                  CoinBalance::addCoins(182000);
              });
        // Continues the numbering of the sale table above, which ends at kind 4.
        LayerFlashSaleBought::type = 5;
        addPopup<LayerFlashSaleBought>(scene, 0, "LayerPurchaseComplete");
    }
}

// 43. The welcome pack.
void purchaseRow43(eng::Node* scene)
{
    if (pending(49))
    {
        grant(49,
              []
              {
                  // The bought state is written inside the grant, next to the goods, so the two
                  // are recorded by the same step.
                  eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kBought);
                  GameItemStore::addCount(G::AddFiveCards, 2);
                  CoinBalance::addCoins(25000);
              });
        addPopup<LayerWelcomePackBought>(scene, 10, "LayerWelcomePackComplete");
    }
}

/// The core's own rows; the features register theirs at launch.
void registerCoreRows()
{
    PurchaseRows::registerRow(1, &purchaseRow1);
    PurchaseRows::registerRow(2, &purchaseRow2);
    PurchaseRows::registerRow(8, &purchaseRow8);
    PurchaseRows::registerRow(24, &purchaseRow24);
    PurchaseRows::registerRow(43, &purchaseRow43);
}

} // namespace

SceneBase* SceneBase::createScene()
{
    return eng::makeObject<SceneBase>();
}

bool SceneBase::init()
{
    if (!Scene::init())
        return false;
    // The poll node is a child of the scene, so a scene built on this class needs no video polling
    // of its own.
    addChild(RewardedVideo::create());
    eng::Notifications::instance().addObserver(this, kShowCoinsStoreNotification, [this] { onShowCoinsStore(); });
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);

    // Half a second in, a house ad that came due is shown over the scene.
    eng::Node* helper = eng::Node::create();
    addChild(helper, 0);
    // The delay and the callback run on a throwaway child, which removes itself as the last step
    // of the sequence.
    helper->runAction(eng::seq(eng::delay(0.5f),
                               eng::callFunc(
                                   [this]
                                   {
                                       if (!LayerStoreCoins::isShowOurBigAd)
                                           return;
                                       // Cleared before the ad is shown, so the next scene's init
                                       // does not show the same ad again.
                                       LayerStoreCoins::isShowOurBigAd = false;
                                       LayerHouseAd::showAd(this);
                                   }),
                               eng::removeSelf()));

    return true;
}

SceneBase::~SceneBase()
{
    // The observer added in init captures this; left registered, a later post would call into a
    // destroyed scene.
    eng::Notifications::instance().removeAllObservers(this);
}

void SceneBase::onShowCoinsStore()
{
    // A second request while the store is open keeps that one: two stacked stores would need two
    // closes and count every tap twice.
    if (LayerStoreCoins* open = childAs<LayerStoreCoins>(LayerStoreCoins::kNodeName))
    {
        ENG_LOGI("coin store already open; kept");
        (void)open;
        return;
    }
    // The store is added under the very name the check above looks up; under another name a second
    // request would stack a second store.
    if (LayerStoreCoins* store = LayerStoreCoins::create())
        addChild(store, 1, LayerStoreCoins::kNodeName);
}

void SceneBase::onSecondTick(float)
{
    dispatchBoughtItems();
}

bool SceneBase::isKnownProduct(int n)
{
    // Within 1..99 the gaps are 54..59 and 92..95: 53 is known, 54 is not. The poll uses this just
    // to choose what it logs, so a new row outside these ranges would still run while its product
    // is reported as unsold.
    return (n >= 1 && n <= 53) || (n >= 60 && n <= 91) || (n >= 96 && n <= 99);
}

bool SceneBase::dispatchCoinPacks(eng::Node* scene)
{
    const int n = firstPending(1, 6);
    // With no scene to carry the box, this returns before the grant, so the purchase is not used
    // up.
    if (n == 0 || !scene)
        return false;
    grantCoinPack(scene, n, "twostoryOnto_comp_grateful.csb");
    return true;
}

void SceneBase::dispatchBoughtItems(eng::Node* scene)
{
    if (!scene)
        return;

    // Packs owed by purchases whose popup is gone without its collect (the app ended) come first.
    OwedPurchases::payUnclaimed();

    // Products without a row stay pending for a later version of the game; each is told once.
    static std::set<int> reportedUnknown;
    // The set insert stands last in the condition, so a number is remembered only once it was
    // really pending, and the warning then appears on that first sighting alone.
    for (int n = kFirstProduct; n <= kLastProduct; ++n)
        if (!isKnownProduct(n) && pending(n) && reportedUnknown.insert(n).second)
            ENG_LOGW("item_bought%d: product %d is not sold by this version; its purchase is kept", n, n);

    // A function-local static is initialized once per process: the comma expression registers the
    // rows just before the first runAll, and later calls skip it.
    static const bool coreRows = (registerCoreRows(), true);
    (void)coreRows;
    PurchaseRows::runAll(scene);
}
