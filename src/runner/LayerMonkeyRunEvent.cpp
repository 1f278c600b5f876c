#include "src/runner/LayerMonkeyRunEvent.h"

#include "src/cardgame/SceneMain.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/minigames/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunHelp.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/RunNames.h"
#include "src/runner/SceneRunnerGame.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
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

constexpr float kMarkerSeconds = 0.5f;
constexpr float kClaimShowSeconds = 5.35f;
} // namespace

int LayerMonkeyRunEvent::endTime = 0;
bool LayerMonkeyRunEvent::isRestart = false;

int LayerMonkeyRunEvent::getSecondsLeft()
{
    endTime = EventScheduler::getEventEndTime(EActivitiesType::MonkeyRun);
    return EventScheduler::secondsLeft(EActivitiesType::MonkeyRun, kWindow);
}

void LayerMonkeyRunEvent::reset()
{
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

int LayerMonkeyRunEvent::pathLevel()
{
    const int level = getLevel();
    if (level < 1 || level > kLevels)
        ENG_LOGW("monkey run: stored level %d read as %d on the path", level, std::clamp(level, 1, kLevels));
    return std::clamp(level, 1, kLevels);
}

int LayerMonkeyRunEvent::getTickets()
{
    return std::max(0, store().getInt(kTicketKey, kStartTickets));
}

void LayerMonkeyRunEvent::addTickets(int n)
{
    const int stored = store().getInt(kTicketKey, kStartTickets);
    const long long sum = stored < 0 ? n : static_cast<long long>(stored) + n;
    store().setInt(kTicketKey, int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int LayerMonkeyRunEvent::getTicketCost()
{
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
    return miniGamePopupDue(getSecondsLeft(), canPlay(), store().getInt(kShowTimeKey, 0), kPopupGap);
}

void LayerMonkeyRunEvent::markPopupShown()
{
    store().setInt(kShowTimeKey, getGameTime());
}

PlayProgress LayerMonkeyRunEvent::getPlayProgress()
{
    return miniGamePlayProgress(getLevel(), store().getInt(kTicketKey, kStartTickets));
}

std::vector<std::pair<GameItem, int>> LayerMonkeyRunEvent::chestRewards(int level)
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

LayerMonkeyRunEvent* LayerMonkeyRunEvent::create()
{
    return eng::makeObject<LayerMonkeyRunEvent>();
}

bool LayerMonkeyRunEvent::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    markPopupShown();
    const PopupParts parts = openEventPopup(this, run_names::name(run_names::kLobbyLayout), kRootName, 0, 20);
    timeline_ = parts.timeline;
    eng::ui::LayoutRoot* root = parts.root;
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                    [this]
                                                    {
                                                        if (timeline_ && !leaving_)
                                                            timeline_->play(20, 140, true);
                                                    })));

    constexpr std::array<const char*, 4> kButtons = {"Close", "Play", "Help", "Shop"};
    for (int tag = kTagClose; tag <= kTagShop; ++tag)
    {
        eng::ui::Button* b = child<eng::ui::Button>(root, kButtons[size_t(tag)]);
        buttons_[size_t(tag)] = b;
        b->setTag(tag);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    }
    UiTheme::updateButtonCloseTheme(buttons_[kTagClose]);
    UiTheme::updateButton85Theme(buttons_[kTagPlay]);
    LangText::setLangStringById(child<eng::ui::Text>(buttons_[kTagPlay], "Text"), 350);
    countdown_ = child<eng::ui::Text>(root, "Countdown");
    tickets_ = child<eng::ui::Text>(root, "Tickets");
    cost_ = child<eng::ui::Text>(root, "Cost");
    noTickets_ = child<eng::Node>(root, "NoTickets");
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(root, "Title"), 367, 3);
    LangText::setLangStringById(child<eng::ui::Text>(root, "Subtitle"), 349);
    showLanguageNodes(root);

    eng::Node* path = child<eng::Node>(root, "Path");
    for (int i = 0; i < kLevels; ++i)
    {
        eng::Node* node = child<eng::Node>(path, "Level" + std::to_string(i + 1));
        levels_[size_t(i)] = node;
        levelTimelines_[size_t(i)] =
            eng::ui::LayoutLoader::loadTimeline(run_names::name(run_names::kLobbyLevelTimeline));
        node->runAction(levelTimelines_[size_t(i)].get());
        levelTimelines_[size_t(i)]->gotoFrameAndPause(0);
    }
    for (int j = 0; j < kChests; ++j)
    {
        eng::Node* node = child<eng::Node>(path, "Chest" + std::to_string(j + 1));
        chests_[size_t(j)] = node;
        const int entry = j + 1 < kChests ? run_names::kLobbyChestTimeline : run_names::kLobbyLastChestTimeline;
        chestTimelines_[size_t(j)] = eng::ui::LayoutLoader::loadTimeline(run_names::name(entry));
        node->runAction(chestTimelines_[size_t(j)].get());
        chestTimelines_[size_t(j)]->gotoFrameAndPause(0);
    }
    marker_ = child<eng::Node>(path, "Marker");
    monkey_ = eng::Skeleton::create("runner/monkey_run_lobby.json", "runner/monkey_run_lobby.atlas");
    marker_->addChild(monkey_);
    monkey_->setAnimation(0, "idle", true);

    updateView();
    schedule([this](float) { onTick(); }, 1.0f, "tick");
    isRestart = false;
    return true;
}

void LayerMonkeyRunEvent::onTick()
{
    const int left = getSecondsLeft();
    if (countdown_)
        countdown_->setText(formatTimeShort(std::max(0, left)));
    if (noTickets_)
        noTickets_->setVisible(!canPlay() && buttons_[kTagPlay]->isEnabled());
    if (tickets_)
        tickets_->setText(std::to_string(getTickets()));
    LangText::setLangString(cost_, LangText::getStringById(351) + " " + std::to_string(getTicketCost()));
}

eng::Vec2 LayerMonkeyRunEvent::spotOf(eng::Node* node) const
{
    return node ? node->position() : eng::Vec2{};
}

void LayerMonkeyRunEvent::updateView()
{
    onTick();
    const int level = pathLevel();
    const int current = level - 1;
    for (int i = 0; i < kLevels; ++i)
        if (i != current)
            levelTimelines_[size_t(i)]->gotoFrameAndPause(i < current ? 40 : 0);
    marker_->stopAllActions();
    marker_->setPosition(spotOf(levels_[size_t(current)]));
    for (int j = 0; j < kChests; ++j)
    {
        const int lastDone = level / 2 - 1;
        const bool open = j < lastDone || (j == lastDone && level % 2 == 1);
        chestTimelines_[size_t(j)]->gotoFrameAndPause(open ? 40 : 0);
    }
    if (!isLevelFinished())
    {
        levelTimelines_[size_t(current)]->gotoFrameAndPause(0);
        return;
    }
    buttons_[kTagPlay]->setEnabled(false);
    levelTimelines_[size_t(current)]->play(0, 40, false);
    runAction(eng::seq(eng::delay(0.6667f), eng::callFunc([this, level] { playLevelComplete(level); })));
}

void LayerMonkeyRunEvent::moveMarker(eng::Node* to, std::function<void()> then)
{
    marker_->runAction(eng::seq(eng::moveTo(kMarkerSeconds, spotOf(to)), eng::callFunc(std::move(then))));
}

void LayerMonkeyRunEvent::addToParent(eng::Node* popup, const char* name)
{
    eng::Node* host = parent();
    if (!host || !popup)
        return;
    if (name)
    {
        if (host->childByName(name))
            return;
        host->addChild(popup, 0, name);
    }
    else
    {
        host->addChild(popup, 0);
    }
}

void LayerMonkeyRunEvent::playLevelComplete(int level)
{
    addParticle(levels_[size_t(level - 1)], "lifeboat/poli_kitchen.plist", {0.5f, 0.5f}, {-5, -5}, 1)->setLocalZ(100);
    playSound("twostoryOnto_ini_com");

    // The won run is closed, the path moves on and an even level's chest is paid, in one write.
    eng::Ptr<LayerRewardClaim3> claim;
    {
        eng::KeyValueStore::Batch batch;
        setLevelFinished(false);
        if (level <= kLevels - 1)
            store().setInt(kLevelKey, level + 1);
        if (level % 2 == 0)
        {
            claim = LayerRewardClaim3::create();
            if (claim)
                for (auto [item, count] : chestRewards(level))
                    claim->addItem(item, count, {-1000, -1000});
        }
        batch.commit();
    }

    eng::ui::Button* play = buttons_[kTagPlay];
    if (level % 2 == 1)
    {
        moveMarker(levels_[size_t(level)], [play] { play->setEnabled(true); });
        return;
    }
    const int chest = level / 2 - 1;
    moveMarker(chests_[size_t(chest)], [] {});
    runAction(eng::seq(eng::delay(kMarkerSeconds * 2),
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
                               if (level == kLevels)
                               {
                                   addToParent(LayerMonkeyRunRestart::create(), LayerMonkeyRunRestart::kName);
                                   play->setEnabled(true);
                                   return;
                               }
                               moveMarker(levels_[size_t(level)], [play] { play->setEnabled(true); });
                           })));
}

void LayerMonkeyRunEvent::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || leaving_ || !sender->isEnabled())
        return;
    switch (sender->tag())
    {
    case kTagClose:
        leaving_ = true;
        closeEventPopup(this, timeline_.get(), 340, 360);
        return;
    case kTagPlay:
        if (!canPlay())
            addToParent(LayerMonkeyRunShop::create(), LayerMonkeyRunShop::kLobbyName);
        else
            startRun();
        return;
    case kTagHelp:
        addToParent(LayerMonkeyRunHelp::create(), LayerMonkeyRunHelp::kLobbyName);
        return;
    case kTagShop:
        addToParent(LayerMonkeyRunShop::create(), LayerMonkeyRunShop::kLobbyName);
        return;
    default:
        return;
    }
}

void LayerMonkeyRunEvent::startRun()
{
    // The tickets are spent before the run: a run given up keeps them spent.
    store().setInt(kTicketKey, getTickets() - getTicketCost());
    leaving_ = true;
    buttons_[kTagClose]->setEnabled(false);
    buttons_[kTagPlay]->setEnabled(false);
    timeline_->play(140, 300, false);
    playSound("twostoryOnto_get_turkey");
    onTick();
    runAction(eng::seq(eng::delay(2),
                       eng::callFunc(
                           [this]
                           {
                               monkey_->setAnimation(0, "open", false);
                               playSound("twostoryOnto_dis_song");
                           }),
                       eng::delay(1), eng::callFunc([this] { timeline_->play(80, 100, false); }),
                       eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           []
                           {
                               if (SceneRunnerGame* run = SceneRunnerGame::createScene())
                                   eng::Stage::instance().replaceScene(run, 0.6f);
                           }),
                       eng::removeSelf()));
}

// --- the restart popup ------------------------------------------------------------------------

int LayerMonkeyRunRestart::times()
{
    return std::max(0, store().getInt(LayerMonkeyRunEvent::kRestartKey, 0));
}

LayerMonkeyRunRestart* LayerMonkeyRunRestart::create()
{
    return eng::makeObject<LayerMonkeyRunRestart>();
}

bool LayerMonkeyRunRestart::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, "spirit/moth_hairstyle.csb", kRootName);
    timeline_ = parts.timeline;
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "Close");
    eng::ui::Button* restart = child<eng::ui::Button>(parts.root, "Restart");
    close->setTag(0);
    restart->setTag(1);
    UiTheme::updateButtonCloseTheme(close);
    UiTheme::updateButton85Theme(restart);
    for (eng::ui::Button* b : {close, restart})
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    LangText::setLangStringById(child<eng::ui::Text>(restart, "Text"), 353);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(parts.root, "Message"), 352, 3);
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Subtitle"), 349);
    return true;
}

void LayerMonkeyRunRestart::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
    {
        eng::KeyValueStore::Batch batch;
        store().setInt(LayerMonkeyRunEvent::kLevelKey, 1);
        store().setInt(LayerMonkeyRunEvent::kFinishKey, 0);
        store().setInt(LayerMonkeyRunEvent::kRestartKey, times() + 1);
        batch.commit();
    }
    if (eng::Node* host = parent())
        if (auto* lobby = host->childAs<LayerMonkeyRunEvent>(run_names::name(run_names::kLobbyName)))
            lobby->updateView();
}
