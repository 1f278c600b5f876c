#pragma once
// The treasure wheel sale (event type 7): one purchase buys one spin of two wheels of eight
// slots, the left paying coins and the right five-extra-cards boosters. Every right slot paid once
// turns elite ("x100"), and the first purchases of a run are steered away from or onto elite slots.
// The statics are the model, on plain keys: "treasure_wheel_bought" (unspent spins),
// "treasure_wheel_bought_times" (purchases of the run), "treasure_wheel_elite" (the right wheel's
// eight flags joined by "*") and "treasure_wheel_canshow" (the start popup was shown once).
// An instance is the sale's full-screen layer, added to the main scene under string-table entry 555.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
#include <string>

class CountdownText;

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerTreasureWheelSale : public eng::Node
{
public:
    static constexpr int kSlots = 8;
    static constexpr int kWindow = 86400;
    static constexpr int kProductCode = 62;
    static constexpr int kPurchaseIndex = 12;
    static constexpr int kNameEntry = 555;
    static constexpr const char* kTextFile = "hit_treasure_wheel.csv";
    static constexpr const char* kClaimedNotification = "treasure_wheel_claimed";
    static constexpr const char* kBoughtKey = "treasure_wheel_bought";
    static constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
    static constexpr const char* kEliteKey = "treasure_wheel_elite";
    static constexpr const char* kCanShowKey = "treasure_wheel_canshow";
    static constexpr std::array<int, kSlots> rewardBoosterCount = {100, 12, 16, 14, 10, 12, 16, 14};
    static constexpr std::array<int, kSlots> rewardCoinsCount = {22000, 13000, 16000, 19000,
                                                                 11500, 20500, 17500, 14500};
    /// What an elite right slot pays, and the fallbacks for a slot index outside the wheels.
    static constexpr int kEliteBoosters = 100;
    static constexpr int kFallbackCoins = 22000;
    static constexpr int kFallbackBoosters = 12;

    // --- the model ------------------------------------------------------------------------------
    /// The end time last read from the scheduler for type 7.
    static int endTime;
    /// The slots of the last spin.
    static int rewardIndexLeft;
    static int rewardIndexRight;

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// 1 <= end - now <= 86400 and the start popup was never shown on this installation.
    static bool shouldShowPopup();
    static void markPopupShown();
    /// The start of a run: its end time, then no spin, no elite slot and no purchase.
    static void reset();
    /// A spin is bought and not spent.
    static bool isBought();
    /// Spins bought and not spent yet.
    static int unspentSpins();
    /// true: one more purchase of the run and one more unspent spin (the purchase poll, in its
    /// batch); false: no unspent spin.
    static void setBought(bool b);
    /// One unspent spin used (the reward popup, in the batch of its grant).
    static void spendSpin();
    static int getBoughtTimes();
    /// Which purchase of the run the next spin spends, from 1.
    static int spinPurchaseNumber();
    /// Slot 0 always, else field i of the stored list read as a non-zero number.
    static bool isEliteSlot(int i);
    static int countEliteSlots();
    /// The stored list rebuilt as eight fields with field n set to 1.
    static void markEliteSlot(int n);
    static int getRewardCoins();
    static int getRewardBoosterCount();
    /// The right slot of a spin spending purchase number b: a non-elite slot for b <= 3, an elite
    /// one for b = 4 (one plain draw when no slot qualifies), any slot from 5 on.
    static int chooseRightSlot(int b);

    // --- the sale's popups ----------------------------------------------------------------------
    /// String-table entries of the popups' title and text.
    static constexpr int kPopupTitleEntry = 6104;
    static constexpr int kPopupTextEntry = 6105;
    /// A popup layout's panel (string-table entry 41).
    static eng::Node* popupPanel(eng::Node* root);
    /// Text id of "hit_treasure_wheel.csv" on the label of entry under parent, split into lines
    /// (0: as it stands).
    static void setPopupText(eng::Node* parent, int entry, int id, int lines);
    /// The popup's close (tag 0, close skin) or buy (tag 1, 85 skin) button in panel.
    static eng::ui::Button* bindPopupButton(eng::Node* panel, int tag,
                                            std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);

    // --- the layer ------------------------------------------------------------------------------
    static constexpr const char* kRootName = "TreasureWheelSaleRoot";
    enum Tag : int
    {
        kCloseTag = 0,
        kBuyTag = 1,
        kHelpTag = 2,
        kSpinTag = 3,
    };

    static LayerTreasureWheelSale* create();
    bool init() override;
    ~LayerTreasureWheelSale() override;
    const char* typeName() const override { return "LayerTreasureWheelSale"; }

    /// Every widget from the stored state; the purchase poll calls it too.
    void updateView();
    /// Spins both wheels for the bought spin; the reward popup opens 1 s after the left stops.
    void spin();
    /// "treasure_wheel_claimed": the new elite slot's flight, or straight back to the buttons.
    void onRewardClaimed();
    void onTick();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int updateViewCount() const { return updateViewCount_; }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }
    eng::Node* leftWheel() const { return wheels_[0]; }
    eng::Node* rightWheel() const { return wheels_[1]; }
    eng::Node* slotMark(int i) const { return validSlot(i) ? marks_[size_t(i)] : nullptr; }
    eng::ui::Text* slotLabel(int i) const { return validSlot(i) ? labels_[size_t(i)] : nullptr; }
    eng::Node* eliteBox() const { return eliteBox_; }
    CountdownText* countdown() const { return countdown_; }

private:
    static bool validSlot(int i) { return i >= 0 && i < kSlots; }
    void setButtonsActive(bool active);
    void stopPulse();
    void showHighlights(int wheel, bool shown);

    int updateViewCount_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, 2> wheels_{};
    std::array<std::array<eng::Node*, 2>, 2> highlights_{};
    std::array<eng::Node*, kSlots> marks_{};
    std::array<eng::ui::Text*, kSlots> labels_{};
    std::array<eng::ui::Button*, 4> buttons_{};
    eng::Node* hint_ = nullptr;
    eng::Node* prize_ = nullptr;
    eng::Node* eliteBox_ = nullptr;
    eng::ui::Text* eliteCount_ = nullptr;
    eng::Node* info_ = nullptr;
    eng::Node* plainInfo_ = nullptr;
    eng::Node* boughtCaption_ = nullptr;
    eng::Node* notBoughtCaption_ = nullptr;
    eng::Node* spinBoughtFace_ = nullptr;
    eng::Node* spinPlainFace_ = nullptr;
    CountdownText* countdown_ = nullptr;
    bool closeAsked_ = false;
    bool closing_ = false;
};
