#include "src/core/SceneBase.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerAsiaJourneyShopExtraCoinsComplete.h"
#include "src/boardgames/LayerAsiaJourneyShopSuperDiceComplete.h"
#include "src/boardgames/LayerDreamDashSaleComplete.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/LayerMonopolyWonderlandGardenComplete.h"
#include "src/boardgames/LayerPandaMazeGoodsComplete.h"
#include "src/boardgames/LayerPandaMazePumpkinItem.h"
#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"
#include "src/boardgames/PandaMazeLayer.h"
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
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashShop.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerFlowerSaleMore.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerJollySantaShopComplete.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerMagicalSaleComplete.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxQuestPassComplete.h"
#include "src/events/LayerOpenBoxSaleComplete.h"
#include "src/events/LayerPiggyBank.h"
#include "src/events/LayerPiggyBankOpen.h"
#include "src/events/LayerSpecialOffer.h"
#include "src/events/LayerSpecialOfferComplete.h"
#include "src/events/LayerTreasureExpressGrab.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/events/LayerTreasureWheelCloseConfirm.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/LayerWonderDealsComplete.h"
#include "src/events/NodeEggSmashShopItem.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomePackBought.h"
#include "src/home/LayerDecorateHomeShopComplete.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeShopComplete.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBossIsland.h"
#include "src/merge/LayerMergeBossPurchaseDone.h"
#include "src/merge/LayerMergeRubyDone.h"
#include "src/merge/LayerMergeStoreNotice.h"
#include "src/merge/MergeConfig.h"
#include "src/minigames/LayerBingoSaleLadder.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerJigsawShopComplete.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerMiniGamePurchaseComplete.h"
#include "src/minigames/LayerPandaBingoShopComplete.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/minigames/LayerWishWheelEvent.h"
#include "src/minigames/LayerWishWheelReward.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerAdventurePassBuy.h"
#include "src/passes/LayerAdventurePassBuyComplete.h"
#include "src/passes/LayerFlowerPass.h"
#include "src/passes/LayerFlowerPassBuyComplete.h"
#include "src/passes/LayerMonthlyQuest.h"
#include "src/passes/LayerMonthlyQuestBuyComplete.h"
#include "src/passes/LayerSnowmanRiderComplete.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/runner/LayerMonkeyRunEvent.h"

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

constexpr const char* kTickKey = "scene_base_purchase_poll";

eng::Node* childOf(eng::Node* scene, int entry)
{
    return scene->childByName(getTableString(entry));
}

/// "close E": the offer the player bought from leaves at once.
void closeEntry(eng::Node* scene, int entry)
{
    if (eng::Node* offer = childOf(scene, entry))
        offer->removeFromParent();
}

/// Runs fn on the scene's child named by entry when it is of type T.
template <class T, class Fn> void onChild(eng::Node* scene, int entry, Fn fn)
{
    if (T* node = dynamic_cast<T*>(childOf(scene, entry)))
        fn(node);
}

/// A new T added at z under name; null (nothing added) when it cannot be made.
template <class T> T* addPopup(eng::Node* scene, int z, std::string_view name = {})
{
    T* popup = T::create();
    if (!popup)
    {
        ENG_LOGW("purchase popup %.*s could not be made; the purchase is granted without it", int(name.size()),
                 name.data());
        return nullptr;
    }
    if (name.empty())
        scene->addChild(popup, z);
    else
        scene->addChild(popup, z, name);
    return popup;
}

void addEach(std::initializer_list<GameItem> items, int count)
{
    for (GameItem item : items)
        GameItemStore::addCount(item, count);
}

/// One purchase of product n: its counter loses one and fn writes what it grants, committed in
/// one store batch, so an end of the app between them neither loses nor repeats the purchase.
/// The popups shown afterwards only animate.
template <class Fn> void grant(int n, Fn fn)
{
    eng::KeyValueStore::Batch batch;
    LayerStoreCoins::changeItemBought(n, false);
    fn();
    if (!batch.commit())
        ENG_LOGE("purchase of product %d could not be written; it stays pending", n);
}

bool pending(int n)
{
    return LayerStoreCoins::isItemBought(n);
}

/// The first pending index of first..last, 0 for none.
int firstPending(int first, int last)
{
    for (int n = first; n <= last; ++n)
        if (pending(n))
            return n;
    return 0;
}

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

} // namespace

SceneBase* SceneBase::createScene()
{
    return eng::makeObject<SceneBase>();
}

bool SceneBase::init()
{
    if (!Scene::init())
        return false;
    addChild(RewardedVideo::create());
    eng::Notifications::instance().addObserver(this, kShowCoinsStoreNotification, [this] { onShowCoinsStore(); });
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);

    // Half a second in, a house ad that came due is shown over the scene.
    eng::Node* helper = eng::Node::create();
    addChild(helper, 0);
    helper->runAction(eng::seq(eng::delay(0.5f),
                               eng::callFunc(
                                   [this]
                                   {
                                       if (!LayerStoreCoins::isShowOurBigAd)
                                           return;
                                       LayerStoreCoins::isShowOurBigAd = false;
                                       LayerHouseAd::showAd(this);
                                   }),
                               eng::removeSelf()));

    return true;
}

SceneBase::~SceneBase()
{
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
    if (LayerStoreCoins* store = LayerStoreCoins::create())
        addChild(store, 1, LayerStoreCoins::kNodeName);
}

void SceneBase::onSecondTick(float)
{
    dispatchBoughtItems();
}

bool SceneBase::isKnownProduct(int n)
{
    return (n >= 1 && n <= 53) || (n >= 60 && n <= 91) || (n >= 96 && n <= 99);
}

bool SceneBase::dispatchCoinPacks(eng::Node* scene)
{
    const int n = firstPending(1, 6);
    if (n == 0 || !scene)
        return false;
    grantCoinPack(scene, n, "twostoryOnto_comp_grateful.csb");
    return true;
}

void SceneBase::dispatchBoughtItems(eng::Node* scene)
{
    using G = GameItem;
    if (!scene)
        return;

    // Packs owed by purchases whose popup is gone without its collect (the app ended) come first.
    OwedPurchases::payUnclaimed();

    // Products without a row stay pending for a later version of the game; each is told once.
    static std::set<int> reportedUnknown;
    for (int n = kFirstProduct; n <= kLastProduct; ++n)
        if (!isKnownProduct(n) && pending(n) && reportedUnknown.insert(n).second)
            ENG_LOGW("item_bought%d: product %d is not sold by this version; its purchase is kept", n, n);

    // 1. Coin packs.
    if (int n = firstPending(1, 6))
        grantCoinPack(scene, n, coinBoxLayout(GameConfig::ui_theme));

    // 2. Packages: coins and a row of boosters.
    if (int n = firstPending(7, 11))
    {
        const int coins = LayerStoreCoins::coinsCount[size_t(n - 1)];
        const auto& counts = LayerStoreCoins::boosterCounts[size_t(n - 7)];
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

    // 3. Mini-game packs: an item, coins and the selling event's tickets.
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

    // 4. Merge store: chests and coins.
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

    // 5. The level pass's paid track: one of 29, 87, 88 per tick.
    for (int n : {29, 87, 88})
        if (pending(n))
        {
            grant(n, [] { LayerFlowerPass::grantVip(); });
            onChild<LayerFlowerPass>(scene, 545, [](LayerFlowerPass* pass) { pass->updateView(); });
            closeEntry(scene, 546);
            addPopup<LayerFlowerPassBuyComplete>(scene, 3);
            break;
        }

    // 6. The monthly quest's paid track.
    if (pending(19))
    {
        grant(19, [] { LayerMonthlyQuest::setVip(); });
        onChild<LayerMonthlyQuest>(scene, 547, [](LayerMonthlyQuest* quest) { quest->updateView(); });
        closeEntry(scene, 548);
        addPopup<LayerMonthlyQuestBuyComplete>(scene, 3);
    }

    // 7. The piggy bank.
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

    // 8.-12. Flash sales of kinds 0..4.
    static constexpr std::array<FlashSaleRow, 5> kFlashSales = {
        {{17, 550, 0, 70000}, {16, 551, 1, 92000}, {15, 552, 2, 12000}, {14, 553, 3, 96000}, {13, 554, 4, 135000}}};
    for (const FlashSaleRow& row : kFlashSales)
    {
        if (!pending(row.product))
            continue;
        closeEntry(scene, row.offerEntry);
        grant(row.product,
              [&row]
              {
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
        LayerFlashSaleBought::type = row.kind;
        addPopup<LayerFlashSaleBought>(scene, 0, "LayerPurchaseComplete");
    }

    // 13. The treasure wheel.
    if (pending(12))
    {
        grant(12, [] { LayerTreasureWheelSale::setBought(true); });
        onChild<LayerTreasureWheelSale>(scene, 555, [](LayerTreasureWheelSale* sale) { sale->updateView(); });
        closeEntry(scene, 556);
        onChild<LayerTreasureWheelCloseConfirm>(scene, 557, [](LayerTreasureWheelCloseConfirm* c) { c->hide(); });
    }

    // 14. Treasure express: each of 32, 33.
    for (int n : {32, 33})
        if (pending(n))
        {
            // The tier bought is the purchase's, whatever the run count reads by now.
            grant(n, [n] { LayerTreasureExpressSale::grantTrain(n - 32); });
            LayerTreasureExpressGrab::boughtTier = n - 32;
            addPopup<LayerTreasureExpressGrab>(scene, 0, "LayerSaleTreasureExpressComplete");
            onChild<LayerTreasureExpressSale>(scene, 558, [](LayerTreasureExpressSale* sale) { sale->updateView(); });
        }

    // 15. The wish wheel: the prize at the best reached is paid, then the wheel restarts; the
    // popup shows what was paid.
    if (pending(31))
    {
        auto* wheel = dynamic_cast<LayerWishWheelEvent*>(childOf(scene, 559)); // looked up before the popup
        grant(31, [] { LayerWishWheelReward::paidBest = LayerWishWheelEvent::payPrize(); });
        addPopup<LayerWishWheelReward>(scene, 0, LayerWishWheelReward::kNodeName);
        if (wheel)
            wheel->updateView();
    }

    // 16. The magical sale.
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

    // 17. Dream dash packs: each of 20..22.
    for (int n = 20; n <= 22; ++n)
    {
        if (!pending(n))
            continue;
        const int pack = n - 20;
        grant(n,
              [pack]
              {
                  static constexpr int kDice[] = {6, 12, 20};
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
                      GameItemStore::addCount(G::StartBooster4, 15);
                      GameItemStore::addCount(G::AddFiveCards, 11);
                      GameItemStore::addCount(G::WildCard, 11);
                  }
              });
        if (auto* popup = addPopup<LayerDreamDashSaleComplete>(scene, 3))
            popup->show(pack);
    }

    // 18. Flower sale packs: each of 34..36.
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

    // 19. Jigsaw shop: each of 37..39.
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

    // 20. Asia journey extra-coins shop: each of 40..42.
    for (int n = 40; n <= 42; ++n)
    {
        if (!pending(n))
            continue;
        // The pack, its dice and the mode's time are paid here; the 5 bonus dice stay owed until
        // the purchase popup's OK opens the dice bonus (shown again when the board next opens).
        grant(n, [n] { AsiaJourneyPackComplete::grantPack(n + 50); });
        LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = n + 50;
        addPopup<LayerAsiaJourneyShopExtraCoinsComplete>(scene, 0, "LayerAsiaJourneyShopExtraCoinsComplete");
        onChild<LayerAsiaJourneyEvent>(scene, 563, [](LayerAsiaJourneyEvent* e) { e->animateAllGatePoints(); });
        closeEntry(scene, 564);
    }

    // 21. Asia journey super-dice shop: each of 43..45.
    for (int n = 43; n <= 45; ++n)
    {
        if (!pending(n))
            continue;
        grant(n, [n] { AsiaJourneyPackComplete::grantPack(n + 50); });
        LayerAsiaJourneyShopSuperDiceComplete::buyIndex = n + 50;
        addPopup<LayerAsiaJourneyShopSuperDiceComplete>(scene, 0, "LayerAsiaJourneyShopSuperDiceComplete");
        onChild<LayerAsiaJourneyEvent>(scene, 563, [](LayerAsiaJourneyEvent* e) { e->updateView(); });
    }

    // 22. Wonder deals.
    if (pending(46))
    {
        // The deal of the last requested purchase, whatever the row shows by now.
        grant(46, [] { LayerWonderDeals::grantDeal(LayerWonderDeals::getBuyDeal()); });
        addPopup<LayerWonderDealsComplete>(scene, 0, LayerWonderDealsComplete::kName);
        onChild<LayerWonderDeals>(scene, 566, [](LayerWonderDeals* deals) { deals->updateView(); });
    }

    // 23. The super roulette's bought spin, on the open offer or a new one.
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

    // 24. Flash sale kind 5.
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
        LayerFlashSaleBought::type = 5;
        addPopup<LayerFlashSaleBought>(scene, 0, "LayerPurchaseComplete");
    }

    // 25. The snowman rider pass: the ride's haul is paid with the bought flag in the counter's
    // batch; the complete popup only shows it.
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

    // 26. The panda home shop.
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

    // 27. The egg smash shop: 62..65 each pay the shop's top pack and advance the shop in the
    // counter's batch; an open shop only plays the pack's flight.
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

    // 28. Panda maze goods: each of 66..69.
    for (int n = 66; n <= 69; ++n)
    {
        if (!pending(n))
            continue;
        // The pack is owed until its popup's collect (shown again when the maze next opens).
        grant(n,
              [n] {
                  OwedPurchases::record(n, LayerPandaMazeGoodsComplete::pack(n - 66), n - 66,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        LayerPandaMazeGoodsComplete::buyIndex = n - 66;
        addPopup<LayerPandaMazeGoodsComplete>(scene, 0, "LayerPandaMazeGhostlyGoodsComplete");
        onChild<PandaMazeLayer>(scene, 24, [](PandaMazeLayer* maze) { maze->updateView(); });
    }

    // 29. The pumpkin stash: each of 70, 71.
    for (int n : {70, 71})
    {
        if (!pending(n))
            continue;
        grant(n,
              []
              {
                  PandaMazeLayer::addPumpkinStash(-1);
                  OwedPurchases::record(LayerPandaMazePumpkinStashComplete::kProduct,
                                        LayerPandaMazePumpkinStashComplete::pack(), 0,
                                        OwedPurchases::Unclaimed::ShownAgain);
              });
        addPopup<LayerPandaMazePumpkinStashComplete>(scene, 0, "LayerPandaMazePumpkinStashComplete");
        onChild<LayerPandaMazePumpkinItem>(scene, 574, [](LayerPandaMazePumpkinItem* item) { item->updateView(); });
        onChild<PandaMazeLayer>(scene, 24, [](PandaMazeLayer* maze) { maze->updateView(); });
    }

    // 30. The Jolly Santa shop: the pack of the tier reached is owed until its popup's claim,
    // which counts it in the purchase series; a pack no popup holds is paid and counted here.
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

    // 31. The decorate-home shop: the pack is owed until its popup's collect; a popup that
    // cannot take it now (one is open) leaves it for the board to show again.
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

    // 32. Decorate-home packs: each of 74..77 is owed until its own popup's collect; a pack
    // bought while one popup is open opens when that one closes.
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

    // 33. The bingo shop: each of 78..80; 78 is the daily pack whose free claim restarts now.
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

    // 34. The bingo sale ladder.
    if (pending(81))
    {
        grant(81, [] { LayerBingoSaleLadder::grantBoughtStep(); });
        onChild<LayerBingoSaleLadder>(scene, 579, [](LayerBingoSaleLadder* ladder) { ladder->collectReward(); });
    }

    // 35. The open-box sale.
    if (pending(82))
    {
        // Owed until the popup's claim, which pays it.
        grant(82, [] { OwedPurchases::record(82, LayerOpenBoxSaleComplete::pack()); });
        addPopup<LayerOpenBoxSaleComplete>(scene, 0, "LayerOpenBoxSaleComplete");
    }

    // 36., 37. The open-box quest pass and its second track.
    for (int n : {83, 84})
        if (pending(n))
        {
            // A late or repeated report leaves the pass state as it is (setBought logs it).
            grant(n, [n] { LayerOpenBoxEvent::setBought(n == 83 ? 1 : 3); });
            addPopup<LayerOpenBoxQuestPassComplete>(scene, 0, "LayerOpenBoxQuestPassComplete");
        }

    // 38. The adventure pass: each of 85, 86.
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

    // 39. The monopoly shop: each of 89..91.
    for (int n = 89; n <= 91; ++n)
    {
        if (!pending(n))
            continue;
        grant(n, [n] { LayerMonopolyEvent::grantShopPack(n - 89); });
        LayerMonopolyWonderlandGardenComplete::buyIndex = n - 89;
        addPopup<LayerMonopolyWonderlandGardenComplete>(scene, 0, "LayerMonopolyWonderlandGardenComplete");
        onChild<LayerMonopolyEvent>(scene, 581, [](LayerMonopolyEvent* board) { board->refreshAfterPopup(); });
    }

    // 40. The merge boss pass.
    if (pending(96))
    {
        grant(96, [] { LayerMergeBossIsland::setVip(); });
        onChild<LayerMergeBossIsland>(scene, 582, [](LayerMergeBossIsland* island) { island->updateView(); });
        closeEntry(scene, 583);
        addPopup<LayerMergeBossPurchaseDone>(scene, 3);
    }

    // 41. Merge rubies.
    if (int n = firstPending(97, 99))
    {
        const int rubies = n == 97 ? 30 : n == 98 ? 65 : 160;
        grant(n, [rubies] { MergeConfig::addRubies(rubies); });
        if (auto* popup = addPopup<LayerMergeRubyDone>(scene, 3, "LayerMergeStoreCompleteRuby"))
            popup->setCount(rubies);
    }

    // 42. The special offer (flash sale kind 6): each of 50..53.
    for (int n = 50; n <= 53; ++n)
    {
        if (!pending(n))
            continue;
        closeEntry(scene, 584);
        grant(n, [n] { LayerSpecialOffer::grantPack(n - LayerSpecialOffer::kFirstPurchaseIndex); });
        LayerSpecialOfferComplete::buyIndex = n - 50;
        addPopup<LayerSpecialOfferComplete>(scene, 0, "LayerNewYearSpecialsComplete");
    }

    // 43. The welcome pack.
    if (pending(49))
    {
        grant(49,
              []
              {
                  eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kBought);
                  GameItemStore::addCount(G::AddFiveCards, 2);
                  CoinBalance::addCoins(25000);
              });
        addPopup<LayerWelcomePackBought>(scene, 10, "LayerWelcomePackComplete");
    }
}
