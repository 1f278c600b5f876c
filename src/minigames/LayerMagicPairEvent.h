#pragma once
// The magic pair event's queries over its config list (LayerMagicPairBoard::configs): the two-day
// window, tickets and the cost of each level, the popup rule, and the count of plays the tickets
// pay for (the cost table and the count: MiniGameTickets). Its entry screen:
// the path of 8 levels and 4 chests with a progress bar, a paid play into the board, and the
// level-complete sequence when a cleared board comes back.

#include "src/core/LayerMiniGamePath.h"
#include "src/core/MiniGameTickets.h"

#include "engine/base/RefCounted.h"

#include <array>
#include <functional>
#include <string_view>

namespace eng
{
class Skeleton;
}
namespace eng::ui
{
class ProgressBar;
}

class LayerMagicPairEvent : public LayerMiniGamePath
{
public:
    /// String-table entry naming the entry layer in its parent.
    static constexpr int kNameEntry = 3698;
    static constexpr int kWindow = 172800;
    static constexpr int kPopupGap = 900;
    static constexpr int kStartTickets = 30;
    static constexpr const char* kShowTimeKey = "magicpair_run_showtime";

    /// The end time the scheduler gave the running event.
    static int endTime;
    /// Seconds left while the event runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation: tickets 30, boosters 2, level 1, then the level-won flag cleared.
    static void resetProgress();
    /// Tickets = n over a negative stored value, else stored + n.
    static void addTickets(int n);
    /// The stored tickets, at least 0.
    static int getTickets();
    static int getLevel();
    static int getTicketCost();
    static bool canPlay();
    static bool shouldShowPopup();
    /// "magicpair_run_showtime" and slot 4 = now, in one store batch.
    static void markPopupShown();
    static PlayProgress getPlayProgress();

    // --- the entry layer ------------------------------------------------------------------------
    static constexpr const char* kRootName = "MagicPairEventRoot";
    /// String-table entries of the entry layer's layout and of a level node's and a chest's timeline.
    static constexpr int kLayoutEntry = 5910;
    static constexpr int kLevelTimelineEntry = 5911;
    static constexpr int kChestTimelineEntry = 5912;
    /// The bar's percent standing at level 1..8, and reaching the chest after level 2, 4, 6, 8.
    static constexpr std::array<float, 8> kBarPercent = {5, 13, 30, 38, 55, 64, 80, 89};
    static constexpr std::array<float, 4> kChestPercent = {22, 48, 73, 100};

    LayerMagicPairEvent();
    static LayerMagicPairEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairEvent"; }

    eng::ui::ProgressBar* bar() const { return bar_; }

protected:
    int storedLevel() const override { return getLevel(); }
    int tickets() const override { return getTickets(); }
    int ticketCost() const override { return getTicketCost(); }
    int secondsLeft() const override { return getSecondsLeft(); }
    bool levelWon() const override;
    void closeWonLevel(int level) override;
    eng::Node* makeChestClaim(int level) override;
    eng::Node* makeRestart() override;
    const char* restartName() const override;
    eng::Node* makeShop() override;
    eng::Node* makeHelp() override;
    void startPlay() override;
    std::string_view eventName() const override { return "magic pair"; }

    void showProgressAt(int level) override;
    void moveProgressToNext(int level, std::function<void()> then) override;
    void moveProgressToChest(int level) override;
    void onLevelNodePlays(int level) override;

private:
    void runBar(float from, float to, std::function<void()> then);

    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Skeleton* skeleton_ = nullptr;
};
