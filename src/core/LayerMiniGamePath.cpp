/*
 * Drives a mini-game's entry screen, from opening through the won-level sequence to leaving for a
 * play. A derived class supplies the Spec and the virtual methods, and initPath() builds the
 * widgets, calls updateView() and starts the one-second onTick(). When a win is waiting,
 * updateView() disables Play and schedules playLevelComplete(), which stores the result before it
 * animates the progress and enables Play again at the end. Touches arrive in onButtonTouch();
 * leaving_ shuts them out once the screen is closing or going to a play.
 */
#include "src/core/LayerMiniGamePath.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

// The random picks are drawn anew on each call, so two calls for one level can differ; a caller
// that both shows and grants a reward needs to keep one result. The drawn numbers are cast to
// GameItem, so reordering that enum changes the prizes.
std::vector<std::pair<GameItem, int>> LayerMiniGamePath::chestRewards(int level)
{
    using G = GameItem;
    switch (level)
    {
    case 2:
        return {{G::Coins, 3000}, {GameItem(eng::random::range(0, 1)), 1}};
    case 4:
        return {{G::Coins, 5000}, {G::StartBooster3, 2}};
    case 6:
        return {{G::Coins, 7500}, {G::AddFiveCards, 1}};
    case 8:
        return {{G::Coins, 10000}, {G::StartBooster2, 1}, {GameItem(eng::random::range(2, 5)), 1}};
    default:
        return {};
    }
}

int LayerMiniGamePath::clampPathLevel(int stored, std::string_view event)
{
    // A stored 0 becomes 1 and 11 becomes 8, each with a log line, while 5 passes silently. The
    // result minus one is therefore a valid index into the level arrays.
    const int level = std::clamp(stored, 1, kLevels);
    if (level != stored)
        ENG_LOGW("%.*s: stored level %d read as %d on the path", int(event.size()), event.data(), stored, level);
    return level;
}

bool LayerMiniGamePath::initPath(const std::function<void(eng::ui::LayoutRoot*)>& beforeView)
{
    using eng::ui::child;
    const PopupParts parts = openEventPopup(this, getTableString(spec_.layoutEntry), spec_.rootName, 0, 20);
    timeline_ = parts.timeline;
    root_ = parts.root;
    // The idle loop waits a third of a second for the opening. The leaving_ check keeps it from
    // replacing an exit animation started in the meantime.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (timeline_ && !leaving_)
                                                            timeline_->play(20, 140, true);
                                                    })));

    constexpr std::array<const char*, 4> kButtons = {"Close", "Play", "Help", "Shop"};
    // The tag indexes both kButtons and buttons_, so the names must stay in the order of the Tag
    // values.
    for (int tag = kTagClose; tag <= kTagShop; ++tag)
    {
        eng::ui::Button* b = child<eng::ui::Button>(root_, kButtons[size_t(tag)]);
        buttons_[size_t(tag)] = b;
        b->setTag(tag);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    UiTheme::updateButton85Theme(buttons_[kTagPlay]);
    if (spec_.playText > 0)
        LangText::setLangStringById(child<eng::ui::Text>(buttons_[kTagPlay], "Text"), spec_.playText);
    countdown_ = child<eng::ui::Text>(root_, "Countdown");
    tickets_ = child<eng::ui::Text>(root_, "Tickets");
    cost_ = child<eng::ui::Text>(root_, "Cost");
    noTickets_ = child<eng::Node>(root_, "NoTickets");
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(root_, "Title"), spec_.titleText, spec_.titleLines);
    for (const auto& [name, text] : spec_.labels)
        LangText::setLangStringById(child<eng::ui::Text>(root_, name), text);
    showLanguageNodes(root_);

    eng::Node* path = child<eng::Node>(root_, "Path");
    // Nodes are named from 1 and stored from 0, so index 0 holds "Level1". Each node gets a
    // timeline of its own, which lets one level play while the others stand still.
    for (int i = 0; i < kLevels; ++i)
    {
        levels_[size_t(i)] = child<eng::Node>(path, "Level" + std::to_string(i + 1));
        levelTimelines_[size_t(i)] = eng::ui::LayoutLoader::loadTimeline(getTableString(spec_.levelTimelineEntry));
        levels_[size_t(i)]->runAction(levelTimelines_[size_t(i)].get());
        levelTimelines_[size_t(i)]->gotoFrameAndPause(0);
    }
    for (int j = 0; j < kChests; ++j)
    {
        chests_[size_t(j)] = child<eng::Node>(path, "Chest" + std::to_string(j + 1));
        // Chests 0 to 2 share one timeline entry; index 3, the chest after level 8, uses the
        // other.
        const int entry = j + 1 < kChests ? spec_.chestTimelineEntry : spec_.lastChestTimelineEntry;
        chestTimelines_[size_t(j)] = eng::ui::LayoutLoader::loadTimeline(getTableString(entry));
        chests_[size_t(j)]->runAction(chestTimelines_[size_t(j)].get());
        chestTimelines_[size_t(j)]->gotoFrameAndPause(0);
    }
    // Runs before updateView() because that calls showProgressAt() and perhaps the sequence hooks,
    // which may need widgets the derived class looks up here.
    if (beforeView)
        beforeView(root_);

    updateView();
    schedule([this](float) { onTick(); }, 1.0f, "tick");
    return true;
}

void LayerMiniGamePath::onTick()
{
    const int cost = ticketCost();
    const int have = tickets();
    if (countdown_)
        countdown_->setText(formatTimeShort(std::max(0, secondsLeft())));
    // The marker appears with 2 tickets against a cost of 3. Under markerOnlyWhilePlayable it also
    // depends on the Play button, so code that changes the button has to do so before calling
    // onTick() to show the right state at once.
    if (noTickets_)
        noTickets_->setVisible(have < cost && (!spec_.markerOnlyWhilePlayable || buttons_[kTagPlay]->isEnabled()));
    if (tickets_)
        tickets_->setText(std::to_string(have));
    LangText::setLangString(cost_, LangText::getStringById(spec_.costText) + " " + std::to_string(cost));
}

void LayerMiniGamePath::updateView()
{
    onTick();
    const int level = pathLevel();
    // Frame 40 is the finished state and frame 0 the unfinished one. At level 4, levels 1 to 3 are
    // finished and only the first chest is open, since 4 > 2 but not 4 > 4. A level just won still
    // stands at 0, ready to play its completion.
    for (int i = 0; i < kLevels; ++i)
        levelTimelines_[size_t(i)]->gotoFrameAndPause(i < level - 1 ? 40 : 0);
    // The chest after level 2k stands open once the path is past that level.
    for (int j = 0; j < kChests; ++j)
        chestTimelines_[size_t(j)]->gotoFrameAndPause(level > 2 * (j + 1) ? 40 : 0);
    showProgressAt(level);
    if (!levelWon())
        return;
    buttons_[kTagPlay]->setEnabled(false);
    // The level is captured by value, because closeWonLevel() moves the stored one on before the
    // sequence ends.
    auto playNode = [this, level]
    {
        levelTimelines_[size_t(level - 1)]->play(0, 40, false);
        onLevelNodePlays(level);
    };
    auto step = eng::callFunc([this, level] { playLevelComplete(level); });
    // Without a node delay the node plays within this call and the step follows after stepDelay.
    // With a nodeDelay of 0.5 and a stepDelay of 0.6667 the step starts after about 1.17 seconds.
    if (spec_.nodeDelay <= 0)
    {
        playNode();
        runAction(eng::seq(eng::delay(spec_.stepDelay), step));
        return;
    }
    runAction(eng::seq(eng::delay(spec_.nodeDelay), eng::callFunc(playNode), eng::delay(spec_.stepDelay), step));
}

void LayerMiniGamePath::leaveForPlay(eng::Skeleton* skeleton, std::function<void()> arrive)
{
    leaving_ = true;
    buttons_[kTagPlay]->setEnabled(false);
    timeline_->play(140, 300, false);
    playSound("twostoryOnto_get_turkey");
    // Shows the ticket count left after the payment without waiting for the next tick; the button
    // is already disabled, so the marker takes that into account.
    onTick();
    // `arrive` runs about 3.33 seconds after the start and before removeSelf(), so it can still
    // use this screen and its parent. The skeleton is held as a plain pointer and must live
    // through the first 2 seconds; null skips its animation.
    runAction(eng::seq(eng::delay(2),
                       eng::callFunc(
                           [skeleton]
                           {
                               if (skeleton)
                                   skeleton->setAnimation(0, "open", false);
                               playSound("twostoryOnto_dis_song");
                           }),
                       eng::delay(1), eng::callFunc([this] { timeline_->play(80, 100, false); }),
                       eng::delay(1.0f / 3.0f), eng::callFunc(std::move(arrive)), eng::removeSelf()));
}

void LayerMiniGamePath::addToParent(eng::Node* popup, const char* name)
{
    eng::Node* host = parent();
    if (!host || !popup)
        return;
    if (!name)
    {
        host->addChild(popup, 0);
        return;
    }
    // Repeated presses on Help or Shop therefore do not stack popups. A null name skips this check
    // and adds the popup regardless.
    if (host->childByName(name))
        return;
    host->addChild(popup, 0, name);
}

void LayerMiniGamePath::playLevelComplete(int level)
{
    onLevelCompleteStarts(level);

    // The won play is closed, the path moves on and an even level's chest is paid, in one write.
    eng::Ptr<eng::Node> claim;
    {
        eng::KeyValueStore::Batch batch;
        // Storing comes before any animation, so closing the screen midway does not undo the level
        // or the chest. The claim popup is made here but added later, and the Ptr copied into the
        // callback keeps it alive until then.
        closeWonLevel(level);
        if (level % 2 == 0)
            claim = makeChestClaim(level);
        batch.commit();
    }

    eng::ui::Button* play = buttons_[kTagPlay];
    // Odd levels have no chest, so the progress goes straight on and Play is enabled when it
    // arrives.
    if (level % 2 == 1)
    {
        moveProgressToNext(level, [play] { play->setEnabled(true); });
        return;
    }
    // Level 2 gives chest index 0 and level 8 gives index 3.
    const int chest = level / 2 - 1;
    moveProgressToChest(level);
    // The chest opens after 1 second, twice kProgressSeconds, and the next step follows 5.35
    // seconds later, at 6.35 seconds.
    runAction(eng::seq(eng::delay(kProgressSeconds * 2),
                       eng::callFunc(
                           [this, chest, claim]
                           {
                               chestTimelines_[size_t(chest)]->play(0, 40, false);
                               addToParent(claim.get(), nullptr);
                           }),
                       eng::delay(kClaimShowSeconds),
                       eng::callFunc(
                           [this, level, play]
                           {
                               // After level 8 there is no next level to move to, so the restart
                               // popup takes the place of the progress and Play is enabled at
                               // once.
                               if (level == kLevels)
                               {
                                   addToParent(makeRestart(), restartName());
                                   play->setEnabled(true);
                                   return;
                               }
                               moveProgressToNext(level, [play] { play->setEnabled(true); });
                           })));
}

void LayerMiniGamePath::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // During the won-level sequence only Play is disabled; Close, Help and Shop keep working
    // because leaving_ is not set by it.
    if (!popupButtonFeedback(sender, event) || leaving_ || !sender->isEnabled())
        return;
    switch (sender->tag())
    {
    case kTagClose:
        leaving_ = true;
        closeEventPopup(this, timeline_.get(), 340, 360);
        return;
    case kTagPlay:
        // With too few tickets Play opens the shop, under the same name as the Shop button uses,
        // so only one can be open. Having exactly the cost is enough to start.
        if (tickets() < ticketCost())
            addToParent(makeShop(), kShopName);
        else
            startPlay();
        return;
    case kTagHelp:
        addToParent(makeHelp(), kHelpName);
        return;
    case kTagShop:
        addToParent(makeShop(), kShopName);
        return;
    default:
        return;
    }
}
