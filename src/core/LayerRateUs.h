#pragma once
// The rate popup: at a few fixed card levels it asks the player to rate the game. Every button
// closes it and lets the map's popup chain go on; the rate button also asks the Java side to
// open the rating.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerRateUs : public eng::Node
{
public:
    static constexpr const char* kRatedKey = "good_time";
    static constexpr int kTagClose = 0;
    static constexpr int kTagLater = 1;
    static constexpr int kTagRate = 2;

    /// Set when a popup is built: it opens at most once per launch.
    static bool hasShow;

    /// A rate level (7, 20, 38, 49, 62, 79, 95, 123, 150, or from 162 on a multiple of 21), the
    /// rate button pressed fewer than two times, and not shown in this launch.
    static bool shouldShowPopup();
    static bool isRateLevel(int level);

    static LayerRateUs* create();
    bool init() override;
    const char* typeName() const override { return "LayerRateUs"; }
    static const char* layoutForTheme(int theme);

    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* rateButton() const { return rate_; }
    eng::ui::Button* laterButton() const { return later_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* rate_ = nullptr;
    eng::ui::Button* later_ = nullptr;
    bool closing_ = false;
};
