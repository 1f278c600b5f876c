/*
 * Keeps the monkey run's state in the key-value store and runs its lobby from it. reset starts an
 * event, and startPlay spends the tickets and changes to the runner scene. A won run is known by
 * the stored finish flag, which closeWonLevel clears as it moves the level on. The last level
 * stays stored until the restart popup sets it back to 1.
 */
#include "src/runner/LayerMonkeyRunEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/TimedEventState.h"
#include "src/runner/LayerMonkeyRunHelp.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/RunNames.h"
#include "src/runner/SceneRunnerGame.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>
#include <string>

namespace
{
eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}
/// The run's clock and its start popup's shown mark; the rest of its state is under single keys.
TimedEventState& state()
{
    // Built on first use, so it does not depend on the order in which statics of other source
    // files are initialised.
    static TimedEventState s(EActivitiesType::MonkeyRun, LayerMonkeyRunEvent::kWindow, LayerMonkeyRunEvent::endTime,
                             {.shownKey = LayerMonkeyRunEvent::kShowTimeKey});
    return s;
}

} // namespace

int LayerMonkeyRunEvent::endTime = 0;
bool LayerMonkeyRunEvent::isRestart = false;

int LayerMonkeyRunEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerMonkeyRunEvent::reset()
{
    // The new event's level, tickets, end time and flags are set inside one batch. The popup's
    // shown time is not among them and carries over.
    eng::KeyValueStore::Batch batch;
    store().setInt(kLevelKey, 1);
    store().setInt(kTicketKey, kStartTickets);
    EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + kWindow);
    store().setInt(kRestartKey, 0);
    store().setInt(kFinishKey, 0);
    batch.commit();
}

int LayerMonkeyRunEvent::getLevel()
{
    return store().getInt(kLevelKey, 1);
}

int LayerMonkeyRunEvent::getTickets()
{
    // A negative stored count reads as 0, so callers can compare it with the cost directly.
    return std::max(0, store().getInt(kTicketKey, kStartTickets));
}

void LayerMonkeyRunEvent::addTickets(int n)
{
    const int stored = store().getInt(kTicketKey, kStartTickets);
    // A negative stored count is dropped, not paid off: 5 stored plus 3 gives 8, but -4 stored
    // plus 3 gives 3. The sum is made in 64 bits so that it can be clamped to the int range
    // instead of overflowing.
    const long long sum = stored < 0 ? n : static_cast<long long>(stored) + n;
    store().setInt(kTicketKey, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int LayerMonkeyRunEvent::getTicketCost()
{
    // The cost follows the stored level, so it changes as soon as closeWonLevel or a restart
    // writes a new one.
    return miniGameTicketCost(getLevel());
}

bool LayerMonkeyRunEvent::canPlay()
{
    return getTickets() >= getTicketCost();
}

void LayerMonkeyRunEvent::setLevelFinished(bool finished)
{
    store().setInt(kFinishKey, finished ? 1 : 0);
}

bool LayerMonkeyRunEvent::isLevelFinished()
{
    return store().getInt(kFinishKey, 0) != 0;
}

bool LayerMonkeyRunEvent::shouldShowPopup()
{
    return miniGamePopupDue(getSecondsLeft(), canPlay(), state().popupShownAt(), kPopupGap);
}

void LayerMonkeyRunEvent::markPopupShown()
{
    state().markPopupShown();
}

PlayProgress LayerMonkeyRunEvent::getPlayProgress()
{
    // The stored count goes in as it is, without the floor at 0 that getTickets applies.
    return miniGamePlayProgress(getLevel(), store().getInt(kTicketKey, kStartTickets));
}

LayerMonkeyRunEvent::LayerMonkeyRunEvent()
    : LayerMiniGamePath(Spec{
          .layoutEntry = run_names::kLobbyLayout,
          .levelTimelineEntry = run_names::kLobbyLevelTimeline,
          .chestTimelineEntry = run_names::kLobbyChestTimeline,
          .lastChestTimelineEntry = run_names::kLobbyLastChestTimeline,
          .rootName = kRootName,
          .titleText = 367,
          .titleLines = 3,
          .playText = 350,
          .costText = 351,
          .labels = {{"Subtitle", 349}},
          .markerOnlyWhilePlayable = true,
          .nodeDelay = 0,
          .stepDelay = 0.6667f,
      })
{
}

LayerMonkeyRunEvent* LayerMonkeyRunEvent::create()
{
    return eng::makeObject<LayerMonkeyRunEvent>();
}

bool LayerMonkeyRunEvent::init()
{
    if (!Node::init())
        return false;
    // Opening the lobby also counts as showing the popup, so shouldShowPopup works from this time
    // on.
    markPopupShown();
    initPath(
        [this](eng::ui::LayoutRoot* root)
        {
            // The monkey hangs under the layout's marker, so moving the marker carries it along
            // the path.
            marker_ = eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(root, "Path"), "Marker");
            monkey_ = eng::Skeleton::create("runner/monkey_run_lobby.json", "runner/monkey_run_lobby.atlas");
            marker_->addChild(monkey_);
            monkey_->setAnimation(0, "idle", true);
        });
    // The request to reopen the lobby is met now; left set, it would still stand after this lobby
    // closes.
    isRestart = false;
    return true;
}

void LayerMonkeyRunEvent::showProgressAt(int level)
{
    // A move still running would pull the marker away from the position set next. Levels count
    // from 1 and nodes from 0, so level 3 stands on node 2.
    marker_->stopAllActions();
    marker_->setPosition(levelNode(level - 1)->position());
}

void LayerMonkeyRunEvent::moveMarker(eng::Node* to, std::function<void()> then)
{
    // The callback is part of the marker's action, so stopping the marker's actions drops it too.
    marker_->runAction(eng::seq(eng::moveTo(kProgressSeconds, to->position()), eng::callFunc(std::move(then))));
}

void LayerMonkeyRunEvent::moveProgressToNext(int level, std::function<void()> then)
{
    // With nodes counted from 0, index level is the next level's node: from level 3 the marker
    // goes to node 3, which is level 4's. There must be a next level.
    moveMarker(levelNode(level), std::move(then));
}

void LayerMonkeyRunEvent::moveProgressToChest(int level)
{
    // Chests follow the even levels: level 2 gives chest 0 and level 8 gives chest 3.
    moveMarker(chestNode(level / 2 - 1), [] {});
}

void LayerMonkeyRunEvent::onLevelCompleteStarts(int level)
{
    addParticle(levelNode(level - 1), "lifeboat/poli_kitchen.plist", {0.5f, 0.5f}, {-5, -5}, 1)->setLocalZ(100);
    playSound("twostoryOnto_ini_com");
}

void LayerMonkeyRunEvent::closeWonLevel(int level)
{
    // The flag is cleared on the last level too, or its sequence would count as due again. The
    // level itself then stays where it is, for the restart popup to set back.
    setLevelFinished(false);
    if (level <= kLevels - 1)
        store().setInt(kLevelKey, level + 1);
}

eng::Node* LayerMonkeyRunEvent::makeChestClaim(int level)
{
    LayerRewardClaim3* claim = LayerRewardClaim3::create();
    if (claim)
        for (auto [item, count] : chestRewards(level))
            claim->addItem(item, count, {-1000, -1000});
    return claim;
}

eng::Node* LayerMonkeyRunEvent::makeRestart()
{
    return LayerMonkeyRunRestart::create();
}

const char* LayerMonkeyRunEvent::restartName() const
{
    return LayerMonkeyRunRestart::kName;
}

eng::Node* LayerMonkeyRunEvent::makeShop()
{
    return LayerMonkeyRunShop::create();
}

eng::Node* LayerMonkeyRunEvent::makeHelp()
{
    return LayerMonkeyRunHelp::create();
}

// Makes no check of its own, so canPlay must hold before the call: 3 tickets at a cost of 5 would
// store -2.
void LayerMonkeyRunEvent::startPlay()
{
    // The tickets are spent before the run: a run given up keeps them spent.
    store().setInt(kTicketKey, getTickets() - getTicketCost());
    // Closing is blocked from here on, as the tickets are spent and the lobby is about to give way
    // to the run.
    button(kTagClose)->setEnabled(false);
    leaveForPlay(monkey_,
                 []
                 {
                     if (SceneRunnerGame* run = SceneRunnerGame::createScene())
                         eng::Stage::instance().replaceScene(run, 0.6f);
                 });
}

// --- the restart popup ------------------------------------------------------------------------

const UiTheme::ByTheme LayerMonkeyRunRestart::kLayouts = {
    "spirit/moth_hairstyle.csb", "macro/plus_grandma.csb", "festival/moth_parameter.csb", "festival/moth_parameter.csb",
    "break/spli_success.csb",    "rough/spli_com.csb",     "careless/each_pen.csb",
};

int LayerMonkeyRunRestart::times()
{
    return std::max(0, store().getInt(LayerMonkeyRunEvent::kRestartKey, 0));
}

LayerMonkeyRunRestart::LayerMonkeyRunRestart()
    : LayerMiniGameRestart(Spec{
          .layouts = &kLayouts,
          .rootName = kRootName,
          .messageText = 352,
          .messageLines = 3,
          .restartText = 353,
          .labelText = 349,
      })
{
}

LayerMonkeyRunRestart* LayerMonkeyRunRestart::create()
{
    return eng::makeObject<LayerMonkeyRunRestart>();
}

// Only the level, the won flag and the restart count change; the tickets and the event's end time
// stay, so the new path runs on what is left of both.
void LayerMonkeyRunRestart::restartPath()
{
    eng::KeyValueStore::Batch batch;
    store().setInt(LayerMonkeyRunEvent::kLevelKey, 1);
    store().setInt(LayerMonkeyRunEvent::kFinishKey, 0);
    const int before = times();
    // The count stops at INT_MAX instead of overflowing. As times() floors it at 0, a negative
    // stored count becomes 1.
    store().setInt(LayerMonkeyRunEvent::kRestartKey, before < INT_MAX ? before + 1 : before);
    batch.commit();
}

std::string LayerMonkeyRunRestart::entryName() const
{
    return run_names::name(run_names::kLobbyName);
}
