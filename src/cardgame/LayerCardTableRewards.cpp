// The card table's rewards during play: the streak's coin popup, the coins and event tickets a
// played card carries, reward cards flown into the stock, and the least boosters the item
// buttons and the video booster need.

#include "src/cardgame/LayerCardTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardTableEffects.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/core/GameEffects.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace
{
// Entry numbers that getTableString turns into a layout path or a node name; the coin amount below
// is the one exception.
constexpr int kCoinPopup = 3239;
constexpr int kCoinPopupText = 170;
// A number of coins, not a string-table entry.
constexpr int kCardCoins = 100;
constexpr int kQuestEffect = 3242;
constexpr int kQuestEffectSuit = 710;

/// The ticket slots of a card, in the order a played card gives them out.
struct TicketSlot
{
    TicketKind kind;
    // A pointer to member lets one loop read and clear the matching field of whichever card's
    // tokens it is given.
    int CardTokens::*count;
};
// The array's size is kTicketKinds, so a new kind needs a row here: a missing row would still
// compile and leave a null member pointer at the end, which collectCardRewards would then
// dereference.
constexpr std::array<TicketSlot, kTicketKinds> kTicketSlots = {{
    {TicketKind::Merge, &CardTokens::merge},
    {TicketKind::MagicPair, &CardTokens::magicPair},
    {TicketKind::MonkeyRun, &CardTokens::monkeyRun},
    {TicketKind::WishWheel, &CardTokens::wishWheel},
    {TicketKind::TreasureExpress, &CardTokens::treasureExpress},
    {TicketKind::Roulette, &CardTokens::roulette},
    {TicketKind::Snowman, &CardTokens::snowman},
    {TicketKind::PandaHome, &CardTokens::pandaHome},
    {TicketKind::EggSmash, &CardTokens::eggSmash},
    {TicketKind::PandaMaze, &CardTokens::pandaMaze},
    {TicketKind::JollySanta, &CardTokens::jollySanta},
    {TicketKind::DecorateHome, &CardTokens::decorateHome},
    {TicketKind::Bingo, &CardTokens::bingo},
    {TicketKind::OpenBox, &CardTokens::openBox},
    {TicketKind::Farm, &CardTokens::farm},
}};
} // namespace

// The card only decides where the popup appears: with a null card the popup is skipped and the
// coins are still added.
void LayerCardTable::showCoinGain(CardNode* card, int coins)
{
    using eng::ui::child;
    if (card != nullptr)
    {
        eng::ui::LayoutRoot* popup = eng::ui::LayoutLoader::load(getTableString(kCoinPopup));
        addChild(popup, 101);
        popup->setPosition(card->position());
        if (eng::ui::Text* label =
                child<eng::ui::Text>(child<eng::Node>(popup, getTableString(kCoinPopupText)), "Text"))
            label->setText(std::to_string(coins));
        popup->runTimeline()->play(0, 90, false);
        // The popup owns its own removal, so nothing here keeps a pointer to it.
        popup->runAction(eng::seq(eng::delay(1.5f), eng::removeSelf()));
    }
    NodeCoins::addCoins(coins);
}

void LayerCardTable::showQuestEffect(CardNode* card)
{
    using eng::ui::child;
    if (card == nullptr)
        return;
    const CardData& d = model_.card(card->ref()).data;
    eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(kQuestEffect));
    addChild(effect, 101);
    effect->setPosition(card->position() + eng::Vec2{90.0f, -20.0f});
    effect->setScale(0.8f);
    // The number shown is one above the stored one and stops at 10: a num of 0 shows 1, 9 shows
    // 10, and 12 shows 10 as well.
    if (eng::ui::Text* label = child<eng::ui::Text>(child<eng::Node>(effect, getTableString(kCoinPopupText)), "Text"))
        label->setText(std::to_string(std::min(d.num + 1, 10)));
    // The clamp keeps the path within match0 to match3, so a t of 5 loads match3.
    if (eng::ui::Image* suit = child<eng::ui::Image>(effect, getTableString(kQuestEffectSuit)))
        suit->loadTexture("chopstick/match" + std::to_string(std::clamp(d.t, 0, 3)) + ".png");
    effect->runTimeline()->play(0, 90, false);
    effect->runAction(eng::seq(eng::delay(1.5f), eng::removeSelf()));
}

// Takes each reward off the card in the model before handing it on, so a second call for the same
// card finds nothing left to give. The reference c points into the model; working on a copy would
// leave the rewards in place.
void LayerCardTable::collectCardRewards(CardNode* card)
{
    if (card == nullptr)
        return;
    TableCard& c = model_.card(card->ref());
    if (c.data.g > 0)
    {
        c.data.g = 0;
        card->updateView();
        // The amount is kCardCoins whatever g held: a g of 1 and a g of 7 both pass 100.
        NodeCoins::showAddEffect(this, card->position(), toNode(NodeCoins::endPos), kCardCoins);
    }
    // Special cards and suit-only cards keep no tickets to give.
    if (c.data.t > 3 || c.data.num == CardData::kSuitOnly)
        return;
    for (const TicketSlot& slot : kTicketSlots)
    {
        int& count = c.tokens.*slot.count;
        if (count <= 0)
            continue;
        // count refers to the card's own field, so the number has to be copied out before the
        // field is cleared; otherwise 0 tickets would be flown.
        const int n = count;
        count = 0;
        const eng::Vec2 from = card->toWorld({0.0f, 0.0f});
        // With a HUD the tickets go through its counter for the kind; without one they are added
        // straight to the level's count, so they are not lost.
        if (hud_ != nullptr)
            hud_->flyTicket(slot.kind, from, n);
        else
            LayerLevelHud::ticketCount(slot.kind) += n;
        card->updateView();
    }
}

// Works in three passes: put the new cards into the model and create their nodes, let the older
// stock cards make room, then fly the new ones in. The slots are read only after the last
// insertion, because each insertion can shift the cards behind it.
void LayerCardTable::insertRewardCardsIntoStock(int count, bool wild, eng::Vec2 from)
{
    if (count < 1)
        return;
    // Raises the whole table while the cards fly; the callback of the last flight sets it back to
    // 1.
    setLocalZ(3);
    playSound("twostoryOnto_lan_hard_coded");
    const eng::Vec2 start = toNode(from);
    std::vector<CardRef> added;
    for (int i = 0; i < count; ++i)
    {
        // Read anew on each turn, since the card inserted before has made the stock larger.
        const int size = static_cast<int>(model_.stockCards().size());
        // Behind the top card whenever there is one.
        const int index = size == 0 ? 0 : eng::random::range(1, size);
        // The lower bound of 1 keeps index 0 out of the draw unless the stock is empty; then the
        // first card takes index 0 and the next one already goes behind it.
        const CardRef ref = model_.insertIntoStock(index, wild ? 5 : 0);
        CardNode* node = createBoss(ref);
        if (node == nullptr)
            continue;
        node->show(ShowType::InStock);
        node->setPosition(start);
        node->setScale(0.3f);
        node->setRotation(static_cast<float>(eng::random::range(-20, 19)));
        // Only cards that got a node are listed here; the flights, the in-flight counter and the
        // last flag all go by this list.
        added.push_back(ref);
    }
    const auto& stock = model_.stockCards();
    for (size_t n = 0; n < stock.size(); ++n)
    {
        CardNode* node = nodeOf(stock[n]);
        if (node == nullptr)
            continue;
        node->setLocalZ(model_.stockZOrder(static_cast<int>(n)));
        const bool isNew = std::find(added.begin(), added.end(), stock[n]) != added.end();
        const eng::Vec2 slot = model_.stockPosition(static_cast<int>(n));
        // Slides just the older cards that lie on their slot's row but off its column. With a slot
        // at (100, 50), a card at (80, 50) moves, while one at (80, 90) is left to whatever holds
        // it there.
        if (!isNew && std::fabs(node->positionY() - slot.y) < 1.0f && std::fabs(node->positionX() - slot.x) >= 1.0f)
            node->runAction(eng::moveTo(0.3f, slot));
    }
    // The whole batch is counted before the first flight starts and each landing takes one off;
    // adding instead of assigning keeps the count right when two batches overlap.
    rewardCardsInFlight_ += static_cast<int>(added.size());
    for (size_t i = 0; i < added.size(); ++i)
    {
        const CardRef ref = added[i];
        CardNode* node = nodeOf(ref);
        const auto at = std::find(stock.begin(), stock.end(), ref) - stock.begin();
        const eng::Vec2 slot = model_.stockPosition(static_cast<int>(at));
        const bool last = i + 1 == added.size();
        // Flights start 0.2 s apart and take 0.66 s, the three turns filling 0.6534 s of that.
        // With three cards the last one starts at 0.4 s and lands at 1.06 s.
        node->runAction(eng::seq(eng::delay(static_cast<float>(i) * 0.2f),
                                 eng::spawn(eng::moveTo(0.66f, slot), eng::scaleTo(0.4422f, 1.0f),
                                            eng::seq(eng::rotateTo(0.2178f, 20.0f), eng::rotateTo(0.2178f, -20.0f),
                                                     eng::rotateTo(0.2178f, 0.0f))),
                                 eng::callFunc(
                                     [this, ref, last]
                                     {
                                         --rewardCardsInFlight_;
                                         // The stock may have changed during the flight, so the
                                         // slot is looked up again on landing; a card that has
                                         // left the stock is not moved.
                                         const auto& cards = model_.stockCards();
                                         const auto it = std::find(cards.begin(), cards.end(), ref);
                                         if (CardNode* card = nodeOf(ref); card != nullptr && it != cards.end())
                                             card->setPosition(
                                                 model_.stockPosition(static_cast<int>(it - cards.begin())));
                                         if (last)
                                             setLocalZ(1);
                                     })));
    }
    if (hud_ != nullptr)
        hud_->showStockEmptyButtons(false);
}

// Gives the seconds applyVideoBooster waits before it clears isForbid; 0 clears it at once. Only
// booster 5 uses boosterSeconds, rounded down: 2.7 gives 2, and 0.6 gives 0.
float LayerCardTable::videoBoosterUnlockDelay(int booster, float boosterSeconds)
{
    switch (booster)
    {
    case 3:
    case 4:
        return 2.0f;
    case 5:
        return std::floor(boosterSeconds);
    case 6:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// --- Boosters ------------------------------------------------------------------------------------
// The boosters' effects are CardTableEffects'; these names stay for their callers.

bool LayerCardTable::useWildCardBooster(eng::Vec2 from)
{
    return CardTableEffects::of(*this).useWildCardBooster(from);
}

// applyVideoBooster hands the returned seconds to videoBoosterUnlockDelay, which waits a fixed 2 s
// for this booster instead.
float LayerCardTable::useRemoveThreeBooster()
{
    return CardTableEffects::of(*this).useRemoveThreeBooster();
}

// The returned seconds, rounded down, become the input lock when a video won this booster.
float LayerCardTable::useAddCardsBooster(float delay)
{
    return CardTableEffects::of(*this).useAddCardsBooster(delay);
}

void LayerCardTable::useWildOnTableBooster(float delay)
{
    CardTableEffects::of(*this).useWildOnTableBooster(delay);
}

void LayerCardTable::useTwoJokersBooster(float delay)
{
    CardTableEffects::of(*this).useTwoJokersBooster(delay);
}
