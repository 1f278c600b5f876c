#pragma once
// The level-won screen over the card table: records the win, pays the level's coins and one star,
// lets every running event bank what the level earned (one gain row each) and, on either button,
// advances the level and leaves, straight into the next level on the first levels.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerLevelWin : public eng::Node
{
public:
    /// Game time of the last won level before the current win; start-up copies it from the game config.
    static int lastWinTime;
    /// Continue taps in this run of the app (never stored): every second one asks for an interstitial.
    static int continueCount;
    /// The name the card table adds the screen under.
    static constexpr int kChildNameEntry = 3247;
    /// Names of the screen's two layouts.
    static constexpr const char* kRootName = "LevelWinRoot";
    static constexpr const char* kInnerName = "LevelWinPanel";

    /// One gain row: a running event's widget for a won level. `secondsLeft` is the event's
    /// probe; `createRow` and `childNameEntry` (0: no row) its widget and name; `alsoDone` what a
    /// running event records for the win besides (or in place of) its row, in the win's store
    /// batch; `due` whether the running event takes this win at all (none: it does); `prepare`
    /// runs for every row before any is built, with the stars won.
    struct GainRow
    {
        const char* event;
        int (*secondsLeft)();
        eng::Node* (*createRow)();
        int childNameEntry;
        void (*alsoDone)() = nullptr;
        bool (*due)() = nullptr;
        void (*prepare)(int stars) = nullptr;
    };
    /// Adds an event's row at `order` (the rows run top-down in that order); a second row at one
    /// order is refused (logged). Each feature registers its rows from its folder's registration.
    static void registerGainRow(int order, const GainRow& row);

    /// Where a feature's record of a won level runs, inside the win's store batch.
    enum class WinStep
    {
        Recorded,    // with the win's record, after the level chest
        BeforeCoins, // before the level's coins are paid
        AfterCoins,  // after them (and the farm's tickets), with the total coins of the level
    };
    /// Adds what a feature records for every won level at `order` within its step; a second
    /// record at one step and order is refused (logged).
    static void registerWinRecord(WinStep step, int order, void (*record)(int totalCoins));
    /// The farm's row on the coins panel: the level's farm tickets, paid as farm cash when the
    /// factory task is done and there is at least one (else the plain row shows).
    struct FarmRow
    {
        int (*tickets)();
        bool (*factoryTaskDone)();
        void (*pay)(int tickets);
    };
    static void registerFarmRow(const FarmRow& row);

    static LayerLevelWin* create();
    /// Builds the screen; the level's one star is set. A level whose win is marked paid already
    /// (LevelData::isWonAndPaid) gets a screen that records and pays nothing.
    bool init() override;
    const char* typeName() const override { return "LayerLevelWin"; }

    /// Records and pays the win in one store batch with the mark "level won and paid" (level
    /// chest, game config, level coins, the star, farm cash, the event gain rows, the level-coin
    /// bonus), then animates. The card table calls it once; a second call pays nothing.
    void updateView();
    /// Builds the gain rows of the running events; updateView calls it with 1.
    void showEventGains(int stars);
    /// The fly-in effect of gain row `row`.
    void playGainEffect(int row);
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// Game config value 0: wins in a row above level 25.
    static int getWinStreak();
    static void resetWinStreak();
    /// The level coins of a won level: floor(level / 95) x 10 + 100, times (percent / 100 + 1)
    /// when the level-coin perk is at least 1.
    static int levelCoins(int level, int bonusPercent);

    int level() const { return level_; }
    /// The level coins paid by updateView (0 before).
    eng::ui::Button* continueButton() const { return continue_; }
    eng::ui::Text* totalText() const { return total_; }
    /// The gain rows made by the last showEventGains, in row order.
    int gainRowCount() const { return rows_; }

    /// True when the win was paid before this screen (the app went on without advancing).
    bool isRepeat() const { return repeat_; }

private:
    void recordWin();
    void leave();

    int level_ = 1;
    int levelCoins_ = 0;
    int rows_ = 0;
    bool paid_ = false;
    bool repeat_ = false;
    bool leaving_ = false;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::LayoutRoot* inner_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Ptr<eng::ui::Timeline> innerTimeline_;
    eng::Ptr<eng::ui::Timeline> titleTimeline_;
    eng::Node* panel_ = nullptr;
    eng::ui::Button* continue_ = nullptr;
    eng::ui::Button* second_ = nullptr;
    eng::ui::Text* streakCoins_ = nullptr;
    eng::ui::Text* levelCoinsText_ = nullptr;
    eng::ui::Text* total_ = nullptr;
    eng::Node* bonusMarker_ = nullptr;
    eng::Node* plainRow_ = nullptr;
    eng::Node* farmRow_ = nullptr;
    eng::ui::Text* farmCount_ = nullptr;
    std::array<eng::Node*, 3> stars_{};
};
