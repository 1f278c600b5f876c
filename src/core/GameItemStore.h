#pragma once
// Counts of every plain GameItem and the end times of the unlimited-time items, in the key-value
// store; every add of an item that another part of the game owns is passed to that owner. The
// icon and fly-in functions at the end build nodes (GameItemStoreNodes.cpp); the rest is model.

#include "src/core/GameItem.h"

#include "engine/base/Math.h"

#include <string>

namespace eng
{
class Node;
}
class HeldCoins;

class GameItemStore
{
public:
    /// "booster_count" + value: the count of a counted item.
    static std::string countKey(GameItem item);
    /// "unlimitied_booster_end_time" + value: the game time an unlimited window ends.
    static std::string endTimeKey(GameItem item);

    /// Coins and a count a feature keeps from their owners; every other item its counter (default the
    /// table's start count). 0 for an item outside 0..68.
    static int getCount(GameItem item);
    /// Adds n (negative to spend) by the item's route; a counter never drops below 0. An item
    /// outside 0..68 (the -1 of an empty reward slot among them) is ignored.
    static void addCount(GameItem item, int n);
    /// The add of chest and shell payouts: an item whose feature takes the payout (the open-box
    /// progress) goes to it, every other item through addCount, so no payout is lost.
    static void grantItem(GameItem item, int n);
    static void grantItem(const Item& reward) { grantItem(reward.item, reward.count); }

    /// An add that a feature takes into its own count (its tickets, dice, rubies).
    using RouteAdd = void (*)(GameItem item, int n);
    /// Fills a route that a feature owns, from its folder's registration; a route filled twice
    /// keeps the first (logged). An add by a route nobody filled is logged and dropped.
    static void registerRoute(ItemRoute route, RouteAdd add);
    /// A count that its feature keeps (the monopoly dice): getCount reads it there.
    static void registerCount(GameItem item, int (*count)());
    /// A payout that its feature takes in place of addCount (the open-box progress).
    static void registerGrant(GameItem item, void (*grant)(int n));
    /// A change its feature makes to the item's icon as getNode builds it (the dice journey's
    /// super dice); an item takes one.
    static void registerIconLook(GameItem item, void (*look)(eng::Node* icon));

    /// Seconds left of the item's unlimited window (boosters 3..6 read items 7..10); 0 when over.
    static int getUnlimitedBoosterTimeLeft(GameItem item);
    static bool isUnlimitedActive(GameItem item);
    /// Extends a running window of an unlimited-time item (7..10, 15) or starts one now.
    static void addUnlimitedTime(GameItem item, int seconds);

    /// 3 x value for the pre-level boosters 3..6, else 0.
    static int getUnlockLevel(GameItem item);
    /// True for boosters 3..6 once the card level reaches their unlock level.
    static bool isUnlocked(GameItem item);
    /// The coin price of a pre-level booster in the current level (LevelData's booster costs,
    /// with their defaults when the level lists fewer than four); 0 for other items.
    static int getBoosterPrice(GameItem item);

    /// The count as the item's icon writes it ("X5", "30min", "1,200", "+1,5k", "+3K", "10%");
    /// empty for items whose icon shows no count.
    static std::string countText(GameItem item, int count);

    /// A control point for a curved flight from -> to, pushed to the -90 degree side by 0.15 to
    /// 0.35 of the distance (two random draws).
    static eng::Vec2 getFlyControlPoint(eng::Vec2 from, eng::Vec2 to);
    /// The same on the +90 degree side.
    static eng::Vec2 getFlyControlPointUp(eng::Vec2 from, eng::Vec2 to);

    // --- nodes ----------------------------------------------------------------------------------

    /// The item's icon with its count; an empty node for GameItem::None, null for an item
    /// without an icon (callers must not add it).
    static eng::Node* getNode(GameItem item, int count, int yOffset, bool useBitmapFont);
    static eng::Node* createRewardCell(GameItem item, int count, int yOffset, bool showCount, bool useBitmapFont,
                                       float labelScale);
    static eng::Node* createRewardCellForItem(const Item& reward, int yOffset, bool useBitmapFont);
    static eng::Node* createRewardEffectNode(GameItem item, int count, int yOffset, bool showCount);
    /// Adds the items at once (inside the caller's store batch, with what earned them) and flies
    /// the item's icon from -> to in 0.7 s; the flight only shows them, so an app ended during
    /// it loses nothing.
    static void flyItemEffect(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale,
                              bool useBitmapFont);
    /// The same flight for items granted earlier (a popup that paid when it was given its
    /// rewards): it adds nothing; coins `held` back for it count up on the counters as it lands.
    static void flyPaidItemEffect(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                  float scale, bool useBitmapFont, HeldCoins* held = nullptr);
    /// Adds the items at once and flies the icon in 0.8 s, shrinking at the end.
    static void flyItemToBuilding(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                  float scale, bool upSide, bool useBitmapFont);

private:
    static void addToCounter(GameItem item, int n);
};
