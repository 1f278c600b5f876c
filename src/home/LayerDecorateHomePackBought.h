#pragma once
// The popup of a bought ticket-offer pack (products 74..77): each popup takes its own owed pack
// when it is made; the collect pays it and clears the record in one batch and the flights only
// show it; a popup that goes without its collect pays it as it goes. A pack bought while one
// popup is open waits and opens when that one closes.

#include "src/core/GameItem.h"
#include "src/core/OwedPurchases.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomePackBought : public eng::Node
{
public:
    static constexpr const char* kName = "LayerDecorateHomeMerryMomentsComplete";
    static constexpr const char* kRootName = "DecorateHomePackBoughtRoot";
    static constexpr int kFirstProduct = 74;
    static constexpr int kFirstMessage = 124;
    static constexpr int kPacks = 4;
    static constexpr int kPackSlots = 5;
    /// The pack (0..3) the last purchase reported; a popup shows the pack it took.
    static int buyIndex;
    /// The items of each pack; 5 entries per pack, pack k from entry 5k (item 21 is paid as coins).
    static constexpr std::array<int, kPacks> maxIndex = {3, 4, 4, 5};
    static constexpr std::array<GameItem, kPacks * kPackSlots> gameItem = {
        GameItem::AddFiveCards,  GameItem::DecorateHomeTicket, GameItem::CoinBag,  GameItem::None,
        GameItem::None,          GameItem::StartBooster1,      GameItem::WildCard, GameItem::DecorateHomeTicket,
        GameItem::CoinBag,       GameItem::None,               GameItem::WildCard, GameItem::AddFiveCards,
        GameItem::DecorateHomeTicket, GameItem::CoinBag,       GameItem::None,     GameItem::AddFiveCards,
        GameItem::StartBooster1, GameItem::WildCard,           GameItem::DecorateHomeTicket, GameItem::CoinBag};
    static constexpr std::array<int, kPacks * kPackSlots> rewardCount = {
        2, 5, 30000, 0, 0, 2, 1, 6, 50000, 0, 1, 2, 10, 80000, 0, 4, 2, 2, 21, 160000};
    /// Pack k (0..3) as listed; empty (logged) for any other k, which never reads the tables.
    static std::vector<Item> packItems(int pack);

    static LayerDecorateHomePackBought* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomePackBought"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Opens the popup of the oldest owed pack under parent unless one is open; the popup or null.
    static LayerDecorateHomePackBought* showNext(eng::Node* parent);
    /// True while a pack of 74..77 is owed and no popup holds it.
    static bool hasUnclaimed();

    int pack() const { return pack_; }
    bool holdsPack() const { return claim_.holds(); }
    eng::ui::Button* collectButton() const { return button_; }

private:
    OwedPurchases::Claim claim_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::vector<eng::Node*> slots_;
    int pack_ = 0;
};
