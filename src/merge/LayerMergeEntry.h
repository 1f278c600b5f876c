#pragma once
// The merge event: its 60-day clock (a new run starts a day after the last one ended and resets
// every merge store) and the layer that holds the whole merge screen: the board and the widgets
// around it. The main scene adds it under the name "SceneMerge".

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

namespace eng
{
class TouchListener;
}

class ItemMergeAddItemButton;
class ItemMergeBuildIcon;
class ItemMergeChest;
class ItemMergeCollectionIcon;
class ItemMergeDailyReward;
class ItemMergeOrderIcon;
class ItemMergeOrderPopIcon;
class ItemMergeRubyCount;
class ItemMergeRubyMarketButton;
class ItemMergeStorageButton;
class ItemMergeTips;
class LayerMergeBoard;
class NodeCoins;
class NodeMergeItemInfoBar;

class LayerMergeEntry : public eng::Node
{
public:
    static constexpr int kRunSeconds = 5184000;
    static constexpr int kFirstLevel = 23;
    /// A new run waits this long after the last one ended.
    static constexpr int kRestWindow = 86400;
    static constexpr const char* kName = "SceneMerge";
    static constexpr const char* kRootName = "MergeRoot";
    static constexpr const char* kEndKey = "merge_endtime";

    /// Seconds left of the running event; -1 below level 23 and for a day after a run ended.
    /// Any other query (never started, ended a day ago or more, an end further ahead than a run)
    /// starts a new run, resetting every merge store in the same write.
    static int getSecondsLeft();
    /// The popup queue opens the screen: the event runs, five chests are ready (tickets count
    /// 15 to a chest) and the screen was not opened in the last 541 s.
    static bool shouldShowEntry();
    /// Resets every merge model; the clock is left alone.
    static void reset();

    static LayerMergeEntry* create();
    bool init() override;
    ~LayerMergeEntry() override;
    const char* typeName() const override { return "LayerMergeEntry"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Closes the screen: the closing frames, then "check_show_layer" and the layer leaves.
    void close();

    LayerMergeBoard* board() const { return board_; }
    ItemMergeStorageButton* storageButton() const { return storage_; }
    ItemMergeChest* chest(int kind) const { return chests_[size_t(kind)]; }
    ItemMergeDailyReward* dailyReward() const { return daily_; }
    NodeMergeItemInfoBar* infoBar() const { return infoBar_; }
    ItemMergeOrderIcon* ordersButton() const { return orders_; }
    /// The order popup's button, in place of the orders button in the second season.
    ItemMergeOrderPopIcon* orderPopButton() const { return orderPop_; }
    /// The rubies counter and the ruby market's button, second season only.
    ItemMergeRubyCount* rubyCount() const { return rubyCount_; }
    ItemMergeRubyMarketButton* rubyMarketButton() const { return rubyMarket_; }
    ItemMergeCollectionIcon* collectionIcon() const { return collection_; }
    ItemMergeTips* tips() const { return tips_; }
    /// The build guide's tap (tag 7) opens the build page.
    static void registerBuildGuideTap();
    eng::ui::LayoutRoot* root() const { return root_; }
    eng::Node* boardHolder() const { return holder_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Node* holder_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    LayerMergeBoard* board_ = nullptr;
    ItemMergeStorageButton* storage_ = nullptr;
    std::array<ItemMergeChest*, 4> chests_{};
    ItemMergeDailyReward* daily_ = nullptr;
    NodeMergeItemInfoBar* infoBar_ = nullptr;
    ItemMergeOrderIcon* orders_ = nullptr;
    ItemMergeOrderPopIcon* orderPop_ = nullptr;
    ItemMergeRubyCount* rubyCount_ = nullptr;
    ItemMergeRubyMarketButton* rubyMarket_ = nullptr;
    ItemMergeCollectionIcon* collection_ = nullptr;
    ItemMergeBuildIcon* buildIcon_ = nullptr;
    ItemMergeAddItemButton* addItems_ = nullptr;
    ItemMergeTips* tips_ = nullptr;
    NodeCoins* coins_ = nullptr;
    eng::Node* coinImage_ = nullptr;
    /// Takes every touch the screen's widgets leave, so none reaches the map below.
    eng::Ptr<eng::TouchListener> blocker_;
    bool closing_ = false;
};
