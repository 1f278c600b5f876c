#pragma once
// The monkey-run event: its state under five keys of its own (level 1..8, tickets, restarts, the
// won-run flag, the last popup time) with the shared mini-game cost table, and its lobby: the path
// of 8 levels and 4 chests, the countdown and tickets, a paid run into the runner scene, and the
// level-complete sequence when a won run comes back.

#include "src/core/GameItem.h"
#include "src/minigames/LayerMagicPairEvent.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace eng
{
class Skeleton;
}
namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonkeyRunEvent : public eng::Node
{
public:
    static constexpr int kWindow = 172800;
    static constexpr int kPopupGap = 480;
    static constexpr int kStartTickets = 30;
    static constexpr int kLevels = 8;
    static constexpr int kChests = 4;
    static constexpr const char* kLevelKey = "monkey_level";
    static constexpr const char* kTicketKey = "monkey_run_ticket";
    static constexpr const char* kRestartKey = "monkey_restart_times";
    static constexpr const char* kFinishKey = "monkey_level_finish";
    static constexpr const char* kShowTimeKey = "monkey_run_showtime";
    static constexpr const char* kRootName = "MonkeyRunEventRoot";
    enum Tag : int
    {
        kTagClose = 0,
        kTagPlay = 1,
        kTagHelp = 2,
        kTagShop = 3,
    };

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
    /// The level on the lobby's path: "monkey_level" read within 1..8.
    static int pathLevel();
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
    /// The chest after an even level 2, 4, 6 or 8 (random picks drawn now); empty for other levels.
    static std::vector<std::pair<GameItem, int>> chestRewards(int level);

    // --- the lobby ------------------------------------------------------------------------------
    static LayerMonkeyRunEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonkeyRunEvent"; }

    /// Lays out the path; plays the level-complete sequence when a won run is waiting.
    void updateView();
    /// The one-second refresh of the countdown, tickets and cost.
    void onTick();
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }
    eng::Node* levelNode(int i) const { return levels_[size_t(i)]; }
    eng::ui::Timeline* levelTimeline(int i) const { return levelTimelines_[size_t(i)].get(); }
    eng::ui::Timeline* chestTimeline(int j) const { return chestTimelines_[size_t(j)].get(); }
    eng::Node* marker() const { return marker_; }
    eng::Node* noTicketsMark() const { return noTickets_; }
    eng::ui::Text* ticketsText() const { return tickets_; }
    eng::ui::Text* costText() const { return cost_; }
    eng::ui::Text* countdownText() const { return countdown_; }

private:
    void playLevelComplete(int level);
    void startRun();
    void addToParent(eng::Node* popup, const char* name);
    /// Where the marker stands on a level node or a chest, in the path's space.
    eng::Vec2 spotOf(eng::Node* node) const;
    void moveMarker(eng::Node* to, std::function<void()> then);

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
    std::array<eng::Node*, kLevels> levels_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kLevels> levelTimelines_{};
    std::array<eng::Node*, kChests> chests_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kChests> chestTimelines_{};
    eng::Node* marker_ = nullptr;
    eng::Skeleton* monkey_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::ui::Text* cost_ = nullptr;
    eng::Node* noTickets_ = nullptr;
    bool leaving_ = false;
};

/// The restart popup after the level-8 chest: the path starts again at level 1.
class LayerMonkeyRunRestart : public eng::Node
{
public:
    static constexpr const char* kName = "LayerMonkeyRunRestart";
    static constexpr const char* kRootName = "MonkeyRunRestartRoot";

    /// "monkey_restart_times" (default 0), at least 0.
    static int times();

    static LayerMonkeyRunRestart* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonkeyRunRestart"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
