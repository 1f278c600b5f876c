/*
 * Shows the payout of a Jolly Santa run, or the bonus of a completed pack series, as a row of
 * reward cells that then fly to a fixed point. For a run, init lets payRun choose, grant and store
 * the rewards before a cell is made; for a bonus it merely lists them. A timed sequence then flies
 * the rewards, closes the popup and hands control back to the board: a run ends in
 * LayerJollySantaCongratsMore or resetTowerView, a bonus in startDoorLock and then reloadClimb.
 */
#include "src/events/LayerJollySantaCongrats.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerJollySantaCongratsMore.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using J = LayerJollySantaEvent;
// Where the flights end, in the host's coordinates, like the start points flyRewards computes.
constexpr eng::Vec2 kTarget{45, 670};
} // namespace

LayerJollySantaCongrats* LayerJollySantaCongrats::create()
{
    return eng::makeObject<LayerJollySantaCongrats>();
}

LayerJollySantaCongrats* LayerJollySantaCongrats::createBonus(int coins)
{
    // Built by hand because init reads bonus_ and bonusCoins_: set any later, init could take the
    // run's branch and pay again. A failed init gives back the reference from new; otherwise
    // autorelease leaves the popup to whoever retains it.
    auto* popup = new LayerJollySantaCongrats();
    popup->bonus_ = true;
    popup->bonusCoins_ = coins;
    if (!popup->init())
    {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// With 3000 coins waiting, two gifts give the coins alone and four gifts add one random item. With
// no coins the payout is one random item, at four gifts too.
void LayerJollySantaCongrats::payRun()
{
    const int coins = J::getPendingCoins();
    const int gifts = J::getGiftCount();
    // The remainder is cast straight to GameItem, so renumbering the lowest enum values changes
    // what can be won.
    const GameItem random = GameItem(int(eng::random::next() % 6));
    rewards_.push_back(coins > 0 ? Item{GameItem::Coins, coins} : Item{random, 1});
    if (gifts == J::kGifts && coins > 0)
        rewards_.push_back({random, 1});
    // The payout and the cleared coins reach the store together.
    eng::KeyValueStore::Batch batch;
    heldCoins_.add(coins);
    for (const Item& reward : rewards_)
        GameItemStore::grantItem(reward);
    // Belongs in the batch: coins granted but not cleared would be paid again by the next payout.
    J::clearPendingCoins();
    if (!batch.commit())
        ENG_LOGE("jolly santa payout could not be written");
}

// Moves the sides relative to where they stand, so it must run once per loaded layout; a second
// call would push them out again.
void LayerJollySantaCongrats::showFrame(eng::Node* root)
{
    using eng::ui::child;
    const float m = float(UiTheme::layoutOffsetX());
    if (eng::Node* left = child<eng::Node>(root, "left"))
        left->setPositionX(left->positionX() - m);
    if (eng::Node* right = child<eng::Node>(root, "right"))
        right->setPositionX(right->positionX() + m);
    const bool picture = LangText::getLanguageIndex() == 0;
    child<eng::Node>(root, "title_picture")->setVisible(picture);
    eng::ui::Text* title = child<eng::ui::Text>(root, "title");
    title->setVisible(!picture);
    if (!picture)
        LangText::setLangString(title, LangText::getString("hit_decorate_home.csv", 12));
}

bool LayerJollySantaCongrats::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 30);
    timeline_ = parts.timeline;
    LayerJollySantaCongrats::showFrame(parts.root);
    eng::ui::Text* message = child<eng::ui::Text>(parts.root, "message");

    // checkLevelReward marks the bonus as the board makes it.
    bonus_ = bonus_ || J::checkLevelReward;
    if (bonus_)
    {
        message->setVisible(false);
        rewards_.push_back(J::kBonus);
        if (bonusCoins_ > 0)
            rewards_.push_back({GameItem::Coins, bonusCoins_});
    }
    else
    {
        payRun();
        LangText::setLangString(message, LangText::getString(J::kTextFile, J::getGiftCount() == J::kGifts ? 11 : 10));
    }
    eng::Node* panel = child<eng::Node>(parts.root, "rewards");
    const float spacing = 180;
    for (size_t i = 0; i < rewards_.size(); ++i)
    {
        eng::Node* cell = GameItemStore::createRewardCell(rewards_[i].item, rewards_[i].count, 5, true, true, 1.0f);
        // An empty node stands in, so that cells_ and rewards_ keep the same indexes; flyRewards
        // pairs them by position.
        if (!cell)
            cell = eng::Node::create();
        cell->setScale(1.3f);
        // Centres the row on the panel: one reward sits at 0, two at -90 and 90.
        cell->setPositionX((float(i) - float(rewards_.size() - 1) / 2.0f) * spacing);
        panel->addChild(cell);
        cells_.push_back(cell);
    }

    if (!bonus_)
    {
        // payRun puts coins first, so the first entry decides. Coins get 1.5 s of flight, an item
        // 1.0 s, and the popup lasts 3.5 s or 3.0 s in all.
        const bool coins = !rewards_.empty() && rewards_[0].item == GameItem::Coins;
        runAction(eng::seq(eng::delay(1.5f), eng::callFunc([this] { flyRewards(); }), eng::delay(coins ? 1.5f : 1.0f),
                           eng::callFunc([this] { timeline_->play(80, 110, false); }), eng::delay(0.5f),
                           eng::callFunc(
                               [this]
                               {
                                   eng::Node* host = parent();
                                   const std::string more = getTableString(LayerJollySantaCongratsMore::kNameEntry);
                                   // A gift not yet shown leads to the new-gift popup, whose OK
                                   // resets the tower through onGiftShown. Otherwise the tower is
                                   // reset right here.
                                   if (J::getGiftCount() != J::getShownGiftCount())
                                   {
                                       if (host && !host->childByName(more))
                                           if (auto* popup = LayerJollySantaCongratsMore::create())
                                               host->addChild(popup, 10, more);
                                   }
                                   else if (J* board = J::findBoard(host))
                                       board->resetTowerView();
                               }),
                           eng::removeSelf()));
        return true;
    }
    // Flights at 1.0 s, closing frames at 2.0 s, shop lock at 2.5 s, fresh tower at 3.5 s. The
    // board is looked up anew in both steps, since it may have closed in between.
    runAction(eng::seq(eng::delay(1.0f), eng::callFunc([this] { flyRewards(); }), eng::delay(1.0f),
                       eng::callFunc([this] { timeline_->play(80, 110, false); }), eng::delay(0.5f),
                       eng::callFunc(
                           [this]
                           {
                               if (J* board = J::findBoard(parent()))
                                   board->startDoorLock();
                           }),
                       eng::delay(1.0f),
                       eng::callFunc(
                           [this]
                           {
                               if (J* board = J::findBoard(parent()))
                                   board->reloadClimb();
                           }),
                       eng::removeSelf()));
    return true;
}

void LayerJollySantaCongrats::flyRewards()
{
    eng::Node* host = parent();
    if (!host)
        return;
    for (size_t i = 0; i < rewards_.size() && i < cells_.size(); ++i)
    {
        const Item reward = rewards_[i];
        const eng::Vec2 from = host->toNode(cells_[i]->toWorld({0, 0}));
        const float wait = float(i) * 0.2f;
        // The callback reads bonus_ and heldCoins_, so the popup has to outlive the waits; the
        // second flight starts after 0.2 s, well before the removal.
        runAfterDelay(
            this,
            [this, host, reward, from]
            {
                if (reward.item == GameItem::Coins)
                    NodeCoins::showPaidEffect(host, from, kTarget, reward.count, bonus_ ? nullptr : &heldCoins_);
                else
                    GameItemStore::flyPaidItemEffect(reward.item, host, from, kTarget, reward.count, 0.6f, true);
            },
            wait);
    }
}
