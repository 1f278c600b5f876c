#pragma once
// The monkey-run event: its state under five keys of its own (level 1..8, tickets, restarts, the
// won-run flag, the last popup time) with the shared mini-game cost table, and its lobby: the path
// of 8 levels and 4 chests, the countdown and tickets, a paid run into the runner scene, and the
// level-complete sequence when a won run comes back.

#include "src/core/MiniGameTickets.h"
#include "src/core/LayerMiniGamePath.h"
#include "src/core/LayerMiniGameRestart.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng
{
class Skeleton;
}
namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonkeyRunEvent : public LayerMiniGamePath
{
public:
    static constexpr int kWindow = 172800;
    static constexpr int kPopupGap = 480;
    static constexpr int kStartTickets = 30;
    static constexpr const char* kLevelKey = "monkey_level";
    static constexpr const char* kTicketKey = "monkey_run_ticket";
    static constexpr const char* kRestartKey = "monkey_restart_times";
    static constexpr const char* kFinishKey = "monkey_level_finish";
    static constexpr const char* kShowTimeKey = "monkey_run_showtime";
    static constexpr const char* kRootName = "MonkeyRunEventRoot";

    // --- the event's state ---------------------------------------------------------------------
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// Set when a run ends back on the map: the main scene reopens the lobby.
    static bool isRestart;

    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation: level 1, 30 tickets, the end in two days, no restarts, no won run.
    static void reset();
    /// "monkey_level" as stored (default 1).
    static int getLevel();
    /// "monkey_run_ticket" (default 30), at least 0.
    static int getTickets();
    /// Tickets = n over a negative stored value, else stored + n.
    static void addTickets(int n);
    static int getTicketCost();
    static bool canPlay();
    /// "monkey_level_finish": a won run the lobby has not played its sequence for yet.
    static void setLevelFinished(bool finished);
    static bool isLevelFinished();
    static bool shouldShowPopup();
    /// "monkey_run_showtime" = now.
    static void markPopupShown();
    static PlayProgress getPlayProgress();

    // --- the lobby ------------------------------------------------------------------------------
    LayerMonkeyRunEvent();
    static LayerMonkeyRunEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonkeyRunEvent"; }

    eng::Node* marker() const { return marker_; }

protected:
    int storedLevel() const override { return getLevel(); }
    int tickets() const override { return getTickets(); }
    int ticketCost() const override { return getTicketCost(); }
    int secondsLeft() const override { return getSecondsLeft(); }
    bool levelWon() const override { return isLevelFinished(); }
    void closeWonLevel(int level) override;
    eng::Node* makeChestClaim(int level) override;
    eng::Node* makeRestart() override;
    const char* restartName() const override;
    eng::Node* makeShop() override;
    eng::Node* makeHelp() override;
    void startPlay() override;
    std::string_view eventName() const override { return "monkey run"; }

    void showProgressAt(int level) override;
    void moveProgressToNext(int level, std::function<void()> then) override;
    void moveProgressToChest(int level) override;
    void onLevelCompleteStarts(int level) override;

private:
    void moveMarker(eng::Node* to, std::function<void()> then);

    eng::Node* marker_ = nullptr;
    eng::Skeleton* monkey_ = nullptr;
};

/// The restart popup after the level-8 chest: the path starts again at level 1.
class LayerMonkeyRunRestart : public LayerMiniGameRestart
{
public:
    static constexpr const char* kName = "LayerMonkeyRunRestart";
    static constexpr const char* kRootName = "MonkeyRunRestartRoot";
    static const UiTheme::ByTheme kLayouts;

    /// "monkey_restart_times" (default 0), at least 0.
    static int times();

    LayerMonkeyRunRestart();
    static LayerMonkeyRunRestart* create();
    const char* typeName() const override { return "LayerMonkeyRunRestart"; }

protected:
    /// "monkey_level" 1, "monkey_level_finish" 0, "monkey_restart_times" + 1.
    void restartPath() override;
    std::string entryName() const override;
};
