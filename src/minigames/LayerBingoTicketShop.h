#pragma once
// The bingo ticket shop: three packs sold through the Java side (product codes 128..130, granted
// as product indexes 78..80). Pack 0 can be bought once per 86,400 s, counted from
// "shop_run_endtime" (a double of game time; an int stored by an older build still reads).

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerBingoTicketShop : public eng::Node
{
public:
    static constexpr int kNameEntry = 578;
    static constexpr int kPacks = 3;
    static constexpr int kPackSlots = 4;
    static constexpr int kFirstCode = 128;
    static constexpr int kFirstProduct = 78;
    static constexpr int kDailyWindow = 86400;
    static constexpr const char* kEndTimeKey = "shop_run_endtime";
    static constexpr const char* kLayout = "panda_bingo/bingo_ticket_shop.csb";
    static constexpr const char* kRootName = "BingoTicketShopRoot";

    static constexpr GameItem shopRewardItems[kPacks][kPackSlots] = {
        {GameItem::PandaBingoTicket, GameItem::None, GameItem::None, GameItem::None},
        {GameItem::PandaBingoTicket, GameItem::Coins, GameItem::AddFiveCards, GameItem::None},
        {GameItem::PandaBingoTicket, GameItem::Coins, GameItem::WildCard, GameItem::Undo},
    };
    static constexpr int shopRewardItemsCounts[kPacks][kPackSlots] = {
        {60, 0, 0, 0},
        {100, 15000, 2, 0},
        {240, 60000, 6, 6},
    };

    /// Adds pack q's contents (the purchase poll, in the purchase's store batch).
    static void grantPack(int q);
    /// Starts pack 0's day now (the purchase poll, in the purchase's store batch).
    static void markDailyPackBought();
    /// Whether pack 0 can be bought now; a stored time 86,400 s old or more is cleared to 0.
    static bool isDailyPackAvailable();

    static LayerBingoTicketShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoTicketShop"; }

    /// Pack 0's button and its waiting node from "shop_run_endtime".
    void refreshFreeButton();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* packButton(int q) const { return buttons_[q]; }
    eng::Node* waitingNode() const { return waiting_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* buttons_[kPacks] = {};
    eng::Node* waiting_ = nullptr;
    eng::Node* normal_ = nullptr;
    bool closing_ = false;
};
