#pragma once
// The wish wheel. Its statics are the model under three keys ("wwt" tickets, "wwreward" the best
// percentage, "ww_spin_times" the spins made): ten tickets buy a spin of a wheel of percentages,
// and the best one reached raises a prize of coins and four boosters that the player buys
// (product 31, sent as code 81). An instance is the wheel screen.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWishWheelEvent : public eng::Node
{
public:
    static constexpr int kDuration = 86400;
    static constexpr int kSpinCost = 10;
    static constexpr int kSegments = 8;
    static constexpr int kProductCode = 81;
    static constexpr int kNameEntry = 559;
    static constexpr const char* kRootName = "WishWheelRoot";

    /// Each segment's percentage.
    static constexpr std::array<int, kSegments> wheelPercent = {100, 50, 200, 30, 120, 90, 160, 70};
    /// The prize before its scaling: coins, then four boosters.
    static constexpr std::array<int, 5> rewardItems = {11, 0, 2, 1, 5};
    static constexpr std::array<int, 5> rewardCount = {18000, 2, 2, 2, 2};

    static inline int endTime = 0;

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// A new wheel: 10 tickets, a best of 30 %, no spins made.
    static void reset();
    static void addTickets(int n);
    static int ticket();
    static int getBest();
    static void setBest(int percent);
    static int getSpinTimes();
    /// The prize's count of entry k for a best percentage: int((best / 100 + 1) * count), rounded
    /// down to thousands above 1000.
    static int prizeCount(int k, int best);
    /// The spin's segment: drawn until the spins made allow it (100 % from the 4th spin, 120 %
    /// from the 6th, 160 % from the 8th, 200 % from the 11th). Counts the spin.
    static int drawSegment();
    /// The wheel's rest angle for a best percentage.
    static float restAngle(int best);
    /// The turn that stops on segment i.
    static float spinDegrees(int segment) { return 4320.0f + 45.0f * float(segment); }
    /// The bought prize at the best reached: coins and boosters granted, then the wheel reset,
    /// inside the purchase poll's batch. The best it was paid at.
    static int payPrize();

    // --- the wheel screen ------------------------------------------------------------------
    static LayerWishWheelEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerWishWheelEvent"; }

    void updateView();
    void spin();

    eng::Node* wheel() const { return wheel_; }
    eng::ui::Button* spinButton() const { return spin_; }
    eng::ui::Text* bestLabel() const { return best_; }
    eng::ui::Text* ticketLabel() const { return tickets_; }
    eng::ui::Text* prizeLabel(int k) const { return prizes_[size_t(k)]; }
    int updateViewCount() const { return updateViewCount_; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void setButtonsEnabled(bool enabled);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    eng::Node* wheel_ = nullptr;
    eng::Node* highlight_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* prizePanel_ = nullptr;
    eng::ui::Button* spin_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* best_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::Node* ready_ = nullptr;
    eng::Node* notReady_ = nullptr;
    std::array<eng::ui::Text*, 5> prizes_{};
    int updateViewCount_ = 0;
    bool closing_ = false;
};
