#pragma once
// One cell of the merge board and the merge items' tables. A cell is a node for the board's whole
// life; an empty cell has type 0. It holds the cell's item (chain, level), a generator's state
// (charged flag, charges left, cool-down end, put-in counters), the bubble state, and draws the
// item with its light, bubble, rotating light, build mark, put-in bar and cool-down badge.
//
// The statics are the item model: the 29 chains with their icons and level caps, the generator
// records and their product tables, the put-in record, the merges that release a bubble, the
// prices by level, the reward items that stand for board items and the bubble timers
// ("merge_bubbles").

#include "src/core/GameItem.h"
#include "src/merge/MergeItemData.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Sprite;
class TouchListener;
struct Touch;
} // namespace eng

class LayerMergeBoard;

/// A generator: what it holds and how it recharges.
struct MergeBirthData
{
    int type = 0;
    int level = 0;
    int charges = 0;     // products before it is empty
    int coolDown = 0;    // seconds until charged again (or first charged when it starts empty)
    int speedUpCost = 0; // rubies to finish a whole cool-down
    bool startsCharged = false;
    bool recharges = false; // an emptied generator recharges; otherwise its cell empties
};

struct MergeBirthItem
{
    int type = 0;
    int level = 0;
    int percent = 0;
};

/// A generator's products, drawn by a running sum of percents.
struct MergeBirthItems
{
    int type = 0;
    int level = 0;
    std::span<const MergeBirthItem> items;
};

struct MergePutInEntry
{
    int type = 0;
    int level = 0;
    int need = 0;
};

/// A generator that produces only after items were put into it (at most two entries).
struct MergePutInData
{
    int type = 0;
    int level = 0;
    int count = 0;
    std::array<MergePutInEntry, 2> entries{};
};

struct MergeBubbleTimer
{
    int col = 0;
    int row = 0;
    int endTime = 0; // game seconds
};

class NodeMergeItem : public eng::Node
{
public:
    static constexpr int kChainCount = 29;
    static constexpr int kBubbleSeconds = 60;
    static constexpr float kIconScale = 0.59f;
    /// Half the side of the square around the item's centre that claims a touch.
    static constexpr float kTouchHalf = 40.0f;
    static constexpr const char* kBubbleKey = "merge_bubbles";

    // --- item model --------------------------------------------------------------------------

    static std::string getIconPath(int type, int level);
    /// The chain's last level; 0 for chain 0 or outside 1..29.
    static int getMaxLevel(int type);
    /// An item the board can hold: chain 1..29, level 1..max (a max of 0 counts as 1).
    static bool isValidItem(int type, int level);
    static const MergeBirthData* getBirthData(int type, int level);
    static const MergeBirthItems* getBirthItems(int type, int level);
    static const MergePutInData* getPutInData(int type, int level);
    /// The product of a draw r in 0..99; (0, 0) when r lies above the percents.
    static MergeItemData drawProduct(const MergeBirthItems& table, int r);
    static bool isBubbleResult(int type, int level);
    /// The board item a reward item stands for; (0, 0) for every other item.
    static MergeItemData getMergeData(GameItem item);
    /// Chains 1..n the random fills, the market and promotion may choose.
    static int getUnlockedChainCount();
    /// Whether an item at its chain's last level may still rise into another chain.
    static bool canPromote(int type);
    /// Coins to free a bubble item, coins for selling an item, by level (0 outside the tables).
    static int getBuyPrice(int level);
    static int getSellPrice(int level);
    /// Coins a coins item (chain 22) pays, by level; 10 for levels outside 1..6.
    static int getCoinsReward(int level);

    /// The bubble timers, in insertion order.
    static const std::vector<MergeBubbleTimer>& bubbleTimers();
    /// Seconds left of the cell's bubble: 0 when it has none, it is over or lies over 60 s ahead.
    static int getBubbleLeft(int col, int row);
    /// Adds a record for the cell unless it has one.
    static void addBubbleTimer(int col, int row, int seconds);
    static void removeBubbleTimer(int col, int row);
    /// Writes the records still running to "merge_bubbles".
    static void saveBubbles();
    static void loadBubbles();
    /// Drops records that are over or lie over 60 s ahead (a clock turned back), then saves.
    static void removeExpiredBubbles();
    /// Forgets the records (a replaced store, as in tests).
    static void unloadBubbles();

    // --- the cell node -------------------------------------------------------------------------

    static NodeMergeItem* create();
    bool init() override;
    ~NodeMergeItem() override;
    const char* typeName() const override { return "NodeMergeItem"; }
    std::string describe() const override;

    /// Binds the cell and builds its icon.
    void init(int type, int level, int col, int row, LayerMergeBoard* board);
    /// Stores the item and looks its generator record up: a record charges it or starts its
    /// first cool-down; an item without one keeps no generator state and shows no badge.
    void set(int type, int level, bool refresh);
    void updateView();
    /// Empties the cell.
    void clear();
    void recharge();
    /// One product of a charged generator; (0, 0) when nothing comes out.
    MergeItemData produce();
    /// The target of a merge rises a level (or into another chain at its last level); false
    /// when the pair cannot merge.
    bool levelUp();
    /// Whether the chain-13 generator takes the item as a put-in; adds it when commit.
    bool tryPutIn(int type, int level, bool commit);
    void setBubble(bool on, bool persist, int seconds);
    /// Frees the item from its bubble; the item stays.
    void popBubble();
    void snapToCell();
    void playHint();
    void showMergeHint();
    void hideMergeHint();
    bool isWildStone() const;
    int getWildStrength() const;

    int type() const { return type_; }
    int level() const { return level_; }
    MergeItemData item() const { return {type_, level_}; }
    bool isEmpty() const { return type_ == 0; }
    int col() const { return col_; }
    int row() const { return row_; }
    const MergeBirthData* birthData() const { return birthData_; }
    bool charged() const { return charged_; }
    int charges() const { return charges_; }
    int coolDownEnd() const { return coolDownEnd_; }
    int putInCount(int i) const { return i == 0 || i == 1 ? putInCounts_[size_t(i)] : 0; }
    bool putInDone() const { return putInDone_; }
    bool inBubble() const { return inBubble_; }
    /// Sets the generator state as stored (a load, the storage, a swap, a copy).
    void setGeneratorState(bool charged, int charges, int coolDownEnd, bool putInDone, int putIn0, int putIn1);
    /// The item is on its way out (paid coins, parked in the storage): it takes no touch and
    /// the board saves it as gone, until the cell clears.
    bool isLeaving() const { return leaving_; }
    void setLeaving(bool leaving) { leaving_ = leaving; }

    eng::Sprite* icon() const { return icon_; }
    eng::Node* badge() const;
    eng::Node* light() const { return lightSprite_; }
    eng::Node* mergeHint() const { return mergeHint_; }
    eng::Node* putInBar() const;
    /// The cell centre in world space.
    eng::Vec2 cellWorld() const;

private:
    void onTick(float dt);
    /// Generator fields after (type, level) changed.
    void applyBirthRecord();
    void removeBadge();
    void expireBubble();
    /// Whether a touch beginning there lands on the item (its began claims it).
    bool takesTouch(const eng::Touch& touch) const;
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    int type_ = 0;
    int level_ = 0;
    int col_ = 0;
    int row_ = 0;
    LayerMergeBoard* board_ = nullptr;
    eng::Sprite* icon_ = nullptr;
    const MergeBirthData* birthData_ = nullptr;
    bool charged_ = false;
    int charges_ = 0;
    int coolDownEnd_ = 0;
    std::array<int, 2> putInCounts_{};
    bool putInDone_ = false;
    bool inBubble_ = false;
    bool leaving_ = false;
    eng::Node* bubbleNode_ = nullptr;
    eng::Node* lightSprite_ = nullptr;
    eng::Node* rotatingLight_ = nullptr;
    eng::Node* buildMark_ = nullptr;
    eng::Node* mergeHint_ = nullptr;
    eng::Vec2 touchStart_;
    bool touchMoved_ = false;
    eng::Ptr<eng::TouchListener> listener_;
};
