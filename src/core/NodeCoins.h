#pragma once
// The coin counter of the top bars: shows the balance, follows "gold_count_change", opens the
// coin store when tapped and publishes the point that flying coins aim at. Also the coin fly-in
// effect: it pays its amount at once and the counters show it arriving as the coins land.

#include "src/core/CoinBalance.h"
#include "src/core/HeldCoins.h"

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeCoins : public eng::Node
{
public:
    static NodeCoins* create();
    bool init() override;
    ~NodeCoins() override;
    const char* typeName() const override { return "NodeCoins"; }

    static int count() { return CoinBalance::count(); }
    /// Changes the balance (n < 0 pays); posts "gold_count_change".
    static void addCoins(int n) { CoinBalance::addCoins(n); }

    /// World position of the point (-84, 0) of the last counter set up: where rewards fly to.
    static eng::Vec2 endPos;

    /// Sets the counter up on an icon of the screen's layout and adds it to parent.
    void setNodes(eng::Node* icon, eng::Node* parent, bool themed);
    /// Shows the balance with thousands separators, less the coins still flying to it.
    void updateView();
    /// The balance as the counters show it: the coins of running fly-in effects are paid
    /// already and are added to what is shown as they land.
    static int shownCount();
    /// Coins paid now that the counters show only as a flight lands (showLanded); every hold is
    /// released by its flight's landing step, which runs also when the flight is cut short.
    static void holdBack(int n);
    static void showLanded(int n);

    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Pays `amount` coins at once (inside the caller's store batch, with what earned them) and
    /// flies twelve coins from -> to under parent, `startDelay` seconds from now. The counters
    /// show the amount arriving: amount / 12 with each coin, the rest last; a flight cut short
    /// (its parent or scene gone) shows the rest at once. Callers do not add the coins themselves.
    static void showAddEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int amount, float startDelay = 0.0f);
    /// The same twelve coins for coins paid earlier (a popup that paid when it was given its
    /// rewards): no payment; the coins `held` back for them count up on the counters as they land.
    static void showPaidEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int amount, HeldCoins* held = nullptr);
    /// A control point of a coin's curve, on the +90 degree side.
    static eng::Vec2 getCurvePoint(eng::Vec2 from, eng::Vec2 to);

    static constexpr int kFlyingCoins = 12;
    static constexpr float kCoinFlightSeconds = 1.5f;

private:
    eng::Ptr<eng::Node> icon_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* label_ = nullptr;
};
