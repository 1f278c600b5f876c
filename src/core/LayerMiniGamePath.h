#pragma once
// The entry screen the two ticket mini-games share: a path of 8 levels and 4 chests (after levels
// 2, 4, 6, 8) with the countdown, the tickets and the cost of the next play, and the level-complete
// sequence when a won play comes back: the level moves on, the path's progress (the monkey run's
// marker, the magic pair's bar) advances, an even level opens its chest and pays it, and after
// level 8 the restart popup follows. Each event names its layouts and texts and says what its
// model holds, how its progress moves and where a paid play goes.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace eng
{
class Skeleton;
}
namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMiniGamePath : public eng::Node
{
public:
    static constexpr int kLevels = 8;
    static constexpr int kChests = 4;
    /// The name both events add their shop under, from the play button and the shop button.
    static constexpr const char* kShopName = "LayerMagicPairShop";
    /// The name both events add their help page under.
    static constexpr const char* kHelpName = "LayerMagicPairHelp";
    enum Tag : int
    {
        kTagClose = 0,
        kTagPlay = 1,
        kTagHelp = 2,
        kTagShop = 3,
    };

    /// The chest after an even level 2, 4, 6 or 8 (random picks drawn now); empty for other levels.
    static std::vector<std::pair<GameItem, int>> chestRewards(int level);
    /// A stored level read within 1..8 for the path, with a log line naming `event` when it was not.
    static int clampPathLevel(int stored, std::string_view event);

    /// Lays out the path; plays the level-complete sequence when a won play is waiting.
    void updateView();
    /// The one-second refresh of the countdown, tickets, cost and the not-enough-tickets marker.
    void onTick();
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }
    eng::Node* levelNode(int i) const { return levels_[size_t(i)]; }
    eng::ui::Timeline* levelTimeline(int i) const { return levelTimelines_[size_t(i)].get(); }
    eng::Node* chestNode(int j) const { return chests_[size_t(j)]; }
    eng::ui::Timeline* chestTimeline(int j) const { return chestTimelines_[size_t(j)].get(); }
    eng::Node* noTicketsMark() const { return noTickets_; }
    eng::ui::Text* ticketsText() const { return tickets_; }
    eng::ui::Text* costText() const { return cost_; }
    eng::ui::Text* countdownText() const { return countdown_; }

protected:
    struct Spec
    {
        /// String-table entries: the screen's layout, a level node's timeline, a chest's and the
        /// last chest's.
        int layoutEntry = 0;
        int levelTimelineEntry = 0;
        int chestTimelineEntry = 0;
        int lastChestTimelineEntry = 0;
        const char* rootName = "";
        /// The title's language text, laid out in titleLines lines.
        int titleText = 0;
        int titleLines = 1;
        /// The play button's label (0: the layout's).
        int playText = 0;
        /// The cost line: this language text, a blank, the cost.
        int costText = 0;
        /// Further labels of the layout: (child name, language text).
        std::vector<std::pair<const char*, int>> labels;
        /// The not-enough-tickets marker shows only while the play button is enabled.
        bool markerOnlyWhilePlayable = false;
        /// Seconds from the opening until the won level's node plays its completion, and from
        /// there until the level-complete step.
        float nodeDelay = 0;
        float stepDelay = 0.6667f;
    };

    explicit LayerMiniGamePath(Spec spec) : spec_(std::move(spec)) {}
    /// Builds the layout, buttons, texts and path, then updateView and the one-second tick.
    /// `beforeView` runs once the widgets exist, before the first updateView.
    bool initPath(const std::function<void(eng::ui::LayoutRoot*)>& beforeView = {});

    // --- the event's model ----------------------------------------------------------------------
    virtual int storedLevel() const = 0;
    virtual int tickets() const = 0;
    virtual int ticketCost() const = 0;
    virtual int secondsLeft() const = 0;
    /// A won play the screen has not played its sequence for yet.
    virtual bool levelWon() const = 0;
    /// Clears the won flag and moves the level on after `level` (1..7), inside the caller's batch.
    virtual void closeWonLevel(int level) = 0;
    /// The chest popup of an even level, its rewards granted as they are added (the caller's batch
    /// holds the level's close with them).
    virtual eng::Node* makeChestClaim(int level) = 0;
    virtual eng::Node* makeRestart() = 0;
    virtual const char* restartName() const = 0;
    virtual eng::Node* makeShop() = 0;
    virtual eng::Node* makeHelp() = 0;
    /// Tickets are enough: spend them and leave for the play.
    virtual void startPlay() = 0;
    /// The event's name in log lines.
    virtual std::string_view eventName() const = 0;

    // --- the path's progress --------------------------------------------------------------------
    /// The progress standing at the path's level (1..8).
    virtual void showProgressAt(int level) = 0;
    /// The progress running on from the won level towards the next one, then `then`.
    virtual void moveProgressToNext(int level, std::function<void()> then) = 0;
    /// The progress running to the chest of an even won level.
    virtual void moveProgressToChest(int level) = 0;
    /// Hooks of the sequence: when the won level's node plays, when the step starts.
    virtual void onLevelNodePlays(int /*level*/) {}
    virtual void onLevelCompleteStarts(int /*level*/) {}

    /// The path's level: the stored one within 1..8 (logged when it was not).
    int pathLevel() const { return clampPathLevel(storedLevel(), eventName()); }
    /// The paid play's way out, after the tickets are spent: nothing more is taken, the play
    /// button is disabled, frames 140..300 with "twostoryOnto_get_turkey"; 2 s later the skeleton
    /// plays "open" once with "twostoryOnto_dis_song"; 1 s later frames 80..100, and 1/3 s later
    /// `arrive` runs and the screen leaves.
    void leaveForPlay(eng::Skeleton* skeleton, std::function<void()> arrive);
    /// Adds popup to the parent (under name when given, unless one of that name is open).
    void addToParent(eng::Node* popup, const char* name);
    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

    static constexpr float kProgressSeconds = 0.5f;
    static constexpr float kClaimShowSeconds = 5.35f;

private:
    void playLevelComplete(int level);

    Spec spec_;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
    std::array<eng::Node*, kLevels> levels_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kLevels> levelTimelines_{};
    std::array<eng::Node*, kChests> chests_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kChests> chestTimelines_{};
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::ui::Text* cost_ = nullptr;
    eng::Node* noTickets_ = nullptr;
    bool leaving_ = false;
};
