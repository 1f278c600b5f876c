/*
 * Answers the event's questions (time left, tickets, cost, popup due) and runs the entry screen on
 * top of LayerMiniGamePath. The static functions keep no progress of their own: they read and
 * write slots of LayerMagicPairBoard's list, so this layer, the board and the popups work on the
 * same numbers. The overrides hand the path base its level, its popups and its bar moves. A play
 * first takes its tickets from that list, then leaves this layer and puts the board into the same
 * parent.
 */
#include "src/minigames/LayerMagicPairEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/StringTable.h"
#include "src/core/TimedEventState.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerMagicPairHelp.h"
#include "src/minigames/LayerMagicPairRestart.h"
#include "src/minigames/LayerMagicPairShop.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>

namespace
{

/// The run's clock; the rest of the event's state is the board's list.
TimedEventState& state()
{
    // Built on the first call, so it does not depend on the order in which other files' static
    // objects are set up.
    static TimedEventState s(EActivitiesType::MagicPair, LayerMagicPairEvent::kWindow, LayerMagicPairEvent::endTime);
    return s;
}

} // namespace

int LayerMagicPairEvent::endTime = 0;

int LayerMagicPairEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerMagicPairEvent::resetProgress()
{
    // The batch spans both saves, so the new level 1 and the cleared flag are committed together.
    // The flag matters because levelWon() takes any non-zero value as a win.
    eng::KeyValueStore::Batch batch;
    LayerMagicPairBoard::reset();
    LayerMagicPairBoard::saveConfig(MagicPairConfig::LevelWon, 0);
    batch.commit();
}

void LayerMagicPairEvent::addTickets(int n)
{
    const int stored = LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets);
    // Added as long long because an int sum could overflow before the clamp: 2147483640 + 10 is
    // stored as 2147483647. A negative n can leave a negative balance, which getTickets() reports
    // as 0 and the next call here replaces with its own n.
    const long long sum = stored < 0 ? n : static_cast<long long>(stored) + n;
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int LayerMagicPairEvent::getTickets()
{
    return std::max(0, LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets));
}

int LayerMagicPairEvent::getLevel()
{
    return LayerMagicPairBoard::readConfig(MagicPairConfig::Level);
}

int LayerMagicPairEvent::getTicketCost()
{
    return miniGameTicketCost(getLevel());
}

bool LayerMagicPairEvent::canPlay()
{
    // A balance equal to the cost is enough.
    return getTickets() >= getTicketCost();
}

bool LayerMagicPairEvent::shouldShowPopup()
{
    // The last showing is read from the list's slot, not from kShowTimeKey, so the slot is the one
    // that must stay current.
    return miniGamePopupDue(getSecondsLeft(), canPlay(), LayerMagicPairBoard::readConfig(MagicPairConfig::PopupShownAt),
                            kPopupGap);
}

void LayerMagicPairEvent::markPopupShown()
{
    // The clock is read once, so the key and the slot get the same time.
    const int now = getGameTime();
    eng::KeyValueStore::Batch batch;
    eng::KeyValueStore::shared().setInt(kShowTimeKey, now);
    LayerMagicPairBoard::saveConfig(MagicPairConfig::PopupShownAt, now);
    batch.commit();
}

PlayProgress LayerMagicPairEvent::getPlayProgress()
{
    return miniGamePlayProgress(getLevel(), LayerMagicPairBoard::readConfig(MagicPairConfig::Tickets));
}

LayerMagicPairEvent::LayerMagicPairEvent()
    : LayerMiniGamePath(Spec{
          .layoutEntry = kLayoutEntry,
          .levelTimelineEntry = kLevelTimelineEntry,
          .chestTimelineEntry = kChestTimelineEntry,
          .lastChestTimelineEntry = kChestTimelineEntry,
          .rootName = kRootName,
          .titleText = 515,
          .titleLines = 2,
          .playText = 0,
          .costText = 508,
          .labels = {{"Subtitle", 499}, {"Label", 507}},
          .markerOnlyWhilePlayable = false,
          .nodeDelay = 1.0f / 3.0f,
          .stepDelay = 2.0f / 3.0f,
      })
{
}

LayerMagicPairEvent* LayerMagicPairEvent::create()
{
    return eng::makeObject<LayerMagicPairEvent>();
}

bool LayerMagicPairEvent::init()
{
    if (!Node::init())
        return false;
    // The callback fills bar_ and skeleton_. The bar moves use bar_ directly, so none of them may
    // run before it.
    return initPath(
        [this](eng::ui::LayoutRoot* root)
        {
            bar_ = eng::ui::child<eng::ui::ProgressBar>(root, "bar");
            skeleton_ = eng::Skeleton::create("minigames/magic_pair_event.json", "minigames/magic_pair_event.atlas");
            eng::ui::child<eng::Node>(root, "Spine")->addChild(skeleton_);
            skeleton_->setAnimation(0, "idle", true);
        });
}

bool LayerMagicPairEvent::levelWon() const
{
    return LayerMagicPairBoard::readConfig(MagicPairConfig::LevelWon) != 0;
}

void LayerMagicPairEvent::closeWonLevel(int level)
{
    // The flag goes down for each level, but the level rises only up to kLevels: closing the last
    // one leaves the stored level where it is, and the restart popup's resetProgress() takes it
    // back to 1.
    LayerMagicPairBoard::saveConfig(MagicPairConfig::LevelWon, 0);
    if (level <= kLevels - 1)
        LayerMagicPairBoard::saveConfig(MagicPairConfig::Level, level + 1);
}

eng::Node* LayerMagicPairEvent::makeChestClaim(int level)
{
    // The last level's chest uses another claim layer, whose addItem also takes a position. In
    // both branches a failed create skips the rewards and hands null to the caller.
    if (level == kLevels)
    {
        LayerRewardClaim3* claim = LayerRewardClaim3::create();
        if (claim)
            for (auto [item, count] : chestRewards(level))
                claim->addItem(item, count, {-1000, -1000});
        return claim;
    }
    LayerRewardClaim* claim = LayerRewardClaim::create();
    if (claim)
        for (auto [item, count] : chestRewards(level))
            claim->addItem(item, count);
    return claim;
}

eng::Node* LayerMagicPairEvent::makeRestart()
{
    return LayerMagicPairRestart::create();
}

const char* LayerMagicPairEvent::restartName() const
{
    return LayerMagicPairRestart::kName;
}

eng::Node* LayerMagicPairEvent::makeShop()
{
    return LayerMagicPairShop::create();
}

eng::Node* LayerMagicPairEvent::makeHelp()
{
    return LayerMagicPairHelp::create();
}

void LayerMagicPairEvent::runBar(float from, float to, std::function<void()> then)
{
    // Both bar moves end here and so share one duration; an empty then means that nothing follows
    // the run.
    RowProgress run;
    run.bar = bar_;
    run.from = from;
    run.to = to;
    run.seconds = kProgressSeconds;
    run.done = std::move(then);
    playRowProgress(this, std::move(run));
}

void LayerMagicPairEvent::showProgressAt(int level)
{
    // Cancels whatever is scheduled under this key first, so a run still under way there cannot
    // overwrite the percent set next. Levels count from 1, the table from 0: level 3 stands at 30.
    unschedule("row_progress");
    bar_->setPercent(kBarPercent[size_t(level - 1)]);
}

// Level 3 runs from 30 to 38; level 4 starts at its chest, 48, and runs to 55. The level itself is
// the index of the next stand, so it must be 1..7: level 8 has no next one.
void LayerMagicPairEvent::moveProgressToNext(int level, std::function<void()> then)
{
    // An odd level runs on from its own stand, an even one from its chest.
    const float from = level % 2 == 1 ? kBarPercent[size_t(level - 1)] : kChestPercent[size_t(level / 2 - 1)];
    runBar(from, kBarPercent[size_t(level)], std::move(then));
}

// Only for even levels, since a chest follows every second one: level 6 runs from 64 to
// kChestPercent[2], 73. An odd level would pick the wrong chest, and level 1 would index before
// the table.
void LayerMagicPairEvent::moveProgressToChest(int level)
{
    runBar(kBarPercent[size_t(level - 1)], kChestPercent[size_t(level / 2 - 1)], {});
}

void LayerMagicPairEvent::onLevelNodePlays(int)
{
    playSound("twostoryOnto_ini_com");
}

void LayerMagicPairEvent::startPlay()
{
    // The tickets are spent at once: the board is paid, whatever happens on it.
    LayerMagicPairBoard::saveConfig(MagicPairConfig::Tickets, getTickets() - getTicketCost());
    // The board is added to this layer's parent, not to the layer, so it can outlive it. A host
    // that already has a child of that name gets no second board.
    leaveForPlay(skeleton_,
                 [this]
                 {
                     eng::Node* host = parent();
                     const std::string name = getTableString(LayerMagicPairBoard::kNameEntry);
                     if (host && !host->childByName(name))
                         if (LayerMagicPairBoard* board = LayerMagicPairBoard::create())
                             host->addChild(board, 0, name);
                 });
}
