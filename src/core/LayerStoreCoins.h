#pragma once
// The coin store: six coin packs and five packages of coins and boosters, with the welcome-pack
// entry on the packages tab. A buy button only sends the purchase to the Java side; the purchase
// poll grants it later. The class also owns the per-product purchase counters and the tables the
// poll grants from.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ScrollPanel;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerStoreCoins : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerStoreCoins";
    static constexpr int kCoinPacks = 6;
    static constexpr int kPackages = 5;
    static constexpr int kPackageSlots = 8;

    /// US dollar prices shown on the coin packs 1..6.
    static constexpr std::array<float, kCoinPacks> g_afStorePrice = {1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    /// Coins of products 1..13 by position (1..6 coin packs, 7..11 packages; the last two unused).
    static constexpr std::array<int, 13> coinsCount = {15000, 50000, 100000, 220000, 600000, 1500000, 15000,
                                                       37500, 82500, 180000, 487500, 0,      0};
    /// The item kinds of a package row, in slot order.
    static constexpr std::array<GameItem, kPackageSlots> boostetType = {
        GameItem::LivesRefill,   GameItem::AddFiveCards,  GameItem::WildCard,      GameItem::Undo,
        GameItem::StartBooster1, GameItem::StartBooster2, GameItem::StartBooster3, GameItem::StartBooster4};
    /// The counts of packages 7..11, one row each, in the slot order of boostetType.
    static constexpr std::array<std::array<int, kPackageSlots>, kPackages> boosterCounts = {{
        {1, 1, 1, 3, 0, 0, 0, 0},
        {1, 1, 1, 3, 1, 1, 1, 1},
        {2, 2, 2, 6, 2, 2, 2, 2},
        {4, 4, 4, 12, 4, 4, 4, 4},
        {10, 10, 10, 30, 10, 10, 10, 10},
    }};

    /// The house ad is due at the next chance (not persisted).
    static bool isShowOurBigAd;

    /// The key of product n's pending purchases: "item_bought" + n.
    static std::string itemBoughtKey(int n);
    /// Product n has a purchase not yet granted.
    static bool isItemBought(int n);
    /// Counts product n's pending purchases up, or down with a floor of 0.
    static void changeItemBought(int n, bool add);

    static LayerStoreCoins* create();
    bool init() override;
    const char* typeName() const override { return "LayerStoreCoins"; }

    /// Every store button: press look, then by tag 0 close, 1..11 buy, 12 welcome pack, 15 and 16
    /// the tabs.
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    bool isCoinsTabShown() const;
    eng::Node* coinsPage() const { return coinsPage_; }
    eng::Node* packagesPage() const { return packagesPage_; }
    eng::Node* welcomeEntry() const { return welcomeBox_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    void showTab(bool coins);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::Node* coinsPage_ = nullptr;
    eng::Node* packagesPage_ = nullptr;
    eng::Node* coinsMark_ = nullptr;
    eng::Node* packagesMark_ = nullptr;
    eng::Node* welcomeBox_ = nullptr;
    bool closing_ = false;
};
