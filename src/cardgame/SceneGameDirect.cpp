#include "src/cardgame/SceneGameDirect.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/MapScene.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/RewardedVideo.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"

SceneGameDirect* SceneGameDirect::createScene()
{
    return eng::makeObject<SceneGameDirect>();
}

bool SceneGameDirect::init()
{
    if (!eng::Scene::init())
        return false;
    // The background music starts here with the settings' music switch.
    screen_ = LayerGameScreen::create();
    if (screen_ == nullptr)
        return false;
    addChild(screen_);
    eng::Notifications& notes = eng::Notifications::instance();
    notes.addObserver(this, SceneBase::kShowCoinsStoreNotification, [this] { onShowCoinsStore(); });
    notes.addObserver(this, "go_to_level", [] { eng::Stage::instance().replaceScene(MapScene::createScene(), 0.6f); });
    notes.addObserver(this, "show_lose", [this] { onShowLose(); });
    addChild(RewardedVideo::create());
    notes.addObserver(this, RewardedVideo::kWatchedNotification, [this] { addCardsForVideo(RewardedVideo::type); });
    // The shared purchase poll: a purchase reported during a level is granted here, its popup
    // added to this scene.
    schedule([this](float) { SceneBase::dispatchBoughtItems(this); }, 1.0f, "game_direct_purchase_poll");
    return true;
}

SceneGameDirect::~SceneGameDirect()
{
    eng::Notifications::instance().removeAllObservers(this);
}

int SceneGameDirect::cardsForVideo(int requestType)
{
    switch (requestType)
    {
    case 3:
        return 3;
    case 2:
        return 5;
    default:
        return 0;
    }
}

void SceneGameDirect::addCardsForVideo(int requestType)
{
    const int cards = cardsForVideo(requestType);
    LayerCardTable* table = screen_ != nullptr ? screen_->cardTable() : nullptr;
    if (cards == 0 || table == nullptr)
        return;
    table->addCardsToStock(cards, 0.0f);
    if (LayerLevelHud* hud = screen_->hud())
        hud->showStockEmptyButtons(false);
}

void SceneGameDirect::onShowCoinsStore()
{
    // A store already open is kept: two stacked stores would need two closes.
    if (LayerCardTable::isForbid || childByName(LayerStoreCoins::kNodeName) != nullptr)
        return;
    if (LayerStoreCoins* store = LayerStoreCoins::create())
        addChild(store, 1, LayerStoreCoins::kNodeName);
}

void SceneGameDirect::onShowLose()
{
    // One loss gives one lost popup and one life: a second "show_lose" of the same loss (two
    // bombs on one move, a bomb and the quit path) finds the popup, and a won level has none.
    if (childByName(LayerLevelLose::kChildName) != nullptr)
        return;
    LayerCardTable* table = screen_ != nullptr ? screen_->cardTable() : nullptr;
    if ((table != nullptr && table->isWon()) ||
        (screen_ != nullptr && screen_->childByName(getTableString(LayerLevelWin::kChildNameEntry)) != nullptr))
        return;
    if (LayerLevelLose* popup = LayerLevelLose::create())
        addChild(popup, 10, LayerLevelLose::kChildName);
}
