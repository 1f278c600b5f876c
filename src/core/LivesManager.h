#pragma once
// The lives count, its refill start and the unlimited-lives window, all in the key-value store
// (static operations), and the lives popup that shows them (an instance).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LivesManager : public eng::Node
{
public:
    static constexpr const char* kLivesKey = "livesNum";
    static constexpr int kMaxLives = 5;

    /// "livesNum", default 5.
    static int getLives();
    /// Stores n held to 0..5; a drop to exactly 4 starts the refill period now.
    static void setLives(int n);
    static bool hasUnlimitedLives();
    /// Seconds of unlimited lives left, 0 when none run.
    static int getUnlimitedSecondsLeft();
    static int getUnlimitedEndTime();
    /// Extends a running window (or starts one now) by `seconds`, then fills the lives.
    static void addUnlimitedLives(int seconds);

    static constexpr int kBaseRefillSeconds = 1800;
    /// Seconds per refilled life: 1800 / (1 + perk / 100) with the BonusLivesRefillPercent perk,
    /// truncated; never below 1 second, however large the perk.
    static int getRefillPeriod();
    /// Adds the lives that are due and returns the seconds until the next one, or -1 when no
    /// countdown applies (full, no refill running, or the clock moved back before its start).
    /// Every display of the lives calls it once a second.
    static int updateRefill();
    /// updateRefill, and when the lives are short but no countdown runs (none started, or the
    /// clock moved back) the refill restarts from now. The seconds to the next life, -1 when full.
    static int keepRefillRunning();

    // --- the lives popup ---------------------------------------------------------------------

    static LivesManager* create();
    bool init() override;
    const char* typeName() const override { return "LivesManager"; }
    /// Redraws the count, the countdown or the unlimited state from the store.
    void refresh();
    /// Both buttons close the popup.
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Text* countLabel() const { return count_; }
    eng::ui::Text* countdownLabel() const { return countdown_; }
    eng::ui::Text* stateLabel() const { return state_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* refill_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* state_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::Text* speedUp_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* second_ = nullptr;
    bool closing_ = false;
};
