#pragma once
// The piggy bank: from card level 25, runs of six days with six-day pauses; every won level of a
// run drops a few thousand coins into the piggy (at most 65,000), and from 40,000 coins on the
// player can buy it and receives every coin in it.
//
// The statics are the model over "piggy_coins", "piggy_endtime" (a double), "piggy_show",
// "piggy_buy" and "piggy_guide"; an instance is the main popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class CountdownText;

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPiggyBank : public eng::Node
{
public:
    static constexpr int fullCoinsCount = 65000;
    static constexpr int openCoinsCount = 40000;
    static constexpr int kRunSeconds = 518400;
    static constexpr int kLastDay = 86399;
    static constexpr int kMinLevel = 25;
    static constexpr int kProductCode = 68;
    static constexpr int kPurchaseIndex = 18;
    static constexpr int kNameEntry = 549;
    static constexpr const char* kCountNotification = "piggy_count_change";
    static constexpr const char* kRootName = "PiggyBankRoot";

    // --- model ----------------------------------------------------------------------------------

    /// Coins in the piggy, capped at 65,000.
    static int count();
    /// Seconds left of the run, −1 while none is on; starts a new run when the pause is over.
    static int getSecondsLeft();
    static bool isBought();
    static void setBought();
    /// Coins = count + n (0 when negative); posts "piggy_count_change".
    static void addCoins(int n);
    /// The start popup's stages 0..3: first popup, buyable, full, last day.
    static bool shouldShowPopup();
    static void markPopupShown();
    /// A new run at once: nothing shown, no coins, ends in six days, not bought.
    static void reset();

    // --- popup ----------------------------------------------------------------------------------

    static LayerPiggyBank* create();
    bool init() override;
    const char* typeName() const override { return "LayerPiggyBank"; }
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Text* hint() const { return hint_; }
    eng::Node* lastDayPanel() const { return lastDay_; }
    eng::ui::ProgressBar* progress() const { return progress_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* buy_ = nullptr;
    eng::Node* openLabel_ = nullptr;
    eng::Node* notYetLabel_ = nullptr;
    eng::ui::ProgressBar* progress_ = nullptr;
    eng::ui::Text* hint_ = nullptr;
    eng::Node* lastDay_ = nullptr;
    eng::ui::Text* lastDayCoins_ = nullptr;
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
