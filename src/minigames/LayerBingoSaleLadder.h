#pragma once
// The bingo sale ladder: five steps claimed in order, four free and the third bought (product
// code 131, granted as product index 81). Entry 5 of the bingo settings counts the steps claimed;
// after the fifth the ladder starts again. A claim is written when it is made; the flights only
// show it.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerBingoSaleLadder : public eng::Node
{
public:
    static constexpr int kNameEntry = 579;
    static constexpr int kSteps = 5;
    static constexpr int kStepSlots = 4;
    /// The bought step, by its index (step 3).
    static constexpr int kBoughtStep = 2;
    static constexpr int kProductCode = 131;
    static constexpr int kProductIndex = 81;
    static constexpr const char* kLayout = "panda_bingo/bingo_sale_ladder.csb";
    static constexpr const char* kRootName = "BingoSaleLadderRoot";

    static constexpr GameItem saleRewardItems[kSteps][kStepSlots] = {
        {GameItem::PandaBingoTicket, GameItem::None, GameItem::None, GameItem::None},
        {GameItem::Coins, GameItem::Undo, GameItem::None, GameItem::None},
        {GameItem::Coins, GameItem::None, GameItem::None, GameItem::None},
        {GameItem::PandaBingoTicket, GameItem::None, GameItem::None, GameItem::None},
        {GameItem::StartBooster1, GameItem::StartBooster2, GameItem::StartBooster3, GameItem::StartBooster4},
    };
    static constexpr int saleRewardItemsCounts[kSteps][kStepSlots] = {
        {20, 0, 0, 0}, {2000, 2, 0, 0}, {50000, 0, 0, 0}, {400, 0, 0, 0}, {2, 2, 2, 2},
    };

    /// Claims free step `step` (the open one): its contents and the next count (0 after the
    /// fifth) in one store batch. False when it is not the open step or it is the bought one.
    static bool claimFreeStep(int step);
    /// The bought step's grant (the purchase poll, in the purchase's batch): its 50,000 coins,
    /// and the ladder moves from 2 to 3 claimed steps (only from 2).
    static void grantBoughtStep();

    static LayerBingoSaleLadder* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoSaleLadder"; }

    /// The purchase poll's call once the bought step was granted: plays its claim (nothing is
    /// paid or advanced again) and frees the ladder.
    void collectReward();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Done, open and locked looks from the claimed count.
    void refreshSteps();

    bool isBusy() const { return busy_; }
    bool isPurchasePending() const { return pending_; }
    eng::ui::Button* stepButton(int step) const { return buttons_[size_t(step)]; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    void playClaim(int step, bool paidNow);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, kSteps> panels_{};
    std::array<eng::ui::Button*, kSteps> buttons_{};
    eng::ui::Button* close_ = nullptr;
    std::array<eng::Ptr<eng::ui::Timeline>, kSteps> claims_{};
    bool busy_ = false;
    bool pending_ = false;
    bool closing_ = false;
};
