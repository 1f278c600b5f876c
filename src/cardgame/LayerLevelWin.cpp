/*
 * Shows the won-level screen, pays the win once and moves on to the next level. Features first
 * register gain rows, win records and a farm row; these lists are kept sorted and are run while
 * the win is paid. init() builds the widgets and notes in repeat_ whether the level was paid
 * before, updateView() fills the texts, writes the whole win in one store batch and starts the
 * animations, and leave() advances the level. Three flags guard against doubling: repeat_ across
 * screens, paid_ within this one and leaving_ for the exit.
 */
#include "src/cardgame/LayerLevelWin.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LevelStarData.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/NodeCoins.h"
#include "src/core/NodeLevelChestIcon.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Time of the win before the latest one, saved by recordWin() just before it stores the new time.
int LayerLevelWin::lastWinTime = 0;
// Number of times this screen was left since the app started; its parity decides in leave()
// whether an early level sends the interstitial message.
int LayerLevelWin::continueCount = 0;

namespace
{

// String-table entries of the screen's widgets.
constexpr int kBackground = 6;
constexpr int kPanelOuter = 41;
constexpr int kPanel = 7;
constexpr int kContinueButton = 50;
constexpr int kTitleHolder = 90;
constexpr int kStreakHolder = 128;
constexpr int kStarImage = 718;
constexpr int kCoinsPanel = 774;
constexpr int kSecondButtonLabelScaled = 1066;
constexpr int kHiddenNode = 1943;
constexpr int kSubtitle = 1945;
constexpr int kTitleNode = 1946;
constexpr int kTitleLayout = 1947;
constexpr int kSecondButton = 1948;
constexpr int kPlainRow = 1952;
constexpr int kCoinsCaption1 = 1953;
constexpr int kCoinsCaption2 = 1954;
constexpr int kTotal = 1955;
constexpr int kLevelCoinsHolder = 1957;
constexpr int kFarmRow = 1958;
constexpr int kFarmCount = 1959;
constexpr int kBonusMarker = 1961;
constexpr int kStarHolder = 1962;
constexpr int kCoinBonusLayout = 1964;
constexpr int kRowEffectLayout = 1986;

constexpr const char* kOuterLayout = "twostoryOnto_comp_history.csb";

// Theme t picks entry t - 1, so theme 4 gives "break/spli_control.csb"; anything outside 1 to 6
// takes the fallback and never reaches the array.
const char* innerLayoutFile(int theme)
{
    static constexpr const char* kFiles[6] = {"macro/plus_metre.csb", "festival/moth_club.csb",
                                              "spirit/moth_thin.csb", "break/spli_control.csb",
                                              "rough/each_meta.csb",  "careless/each_idle.csb"};
    return theme >= 1 && theme <= 6 ? kFiles[theme - 1] : "twostoryOnto_comp_ghost.csb";
}

// Gives 0 when no card table exists, so the total is then the level coins alone.
int streakCoinsOfLevel()
{
    const LayerCardTable* table = LayerCardTable::getInstance();
    return table != nullptr ? table->model().streakCoinsCount() : 0;
}

float layoutX()
{
    return float(UiTheme::layoutOffsetX());
}

/// The gain rows by their order, as the features registered them.
std::vector<std::pair<int, LayerLevelWin::GainRow>>& gainRows()
{
    // Being local to the function, the list is created on first use, so a registration made during
    // static initialisation finds it ready.
    static std::vector<std::pair<int, LayerLevelWin::GainRow>> rows;
    return rows;
}

} // namespace

// Inserts at the first entry whose order is not smaller, which keeps the rows sorted without a
// later sort: with 10 and 30 present, 20 lands between them, and a second 20 is refused.
// secondsLeft is required because showEventGains() calls it unchecked; the other callbacks are
// tested before use.
void LayerLevelWin::registerGainRow(int order, const GainRow& row)
{
    auto& rows = gainRows();
    const auto at = std::lower_bound(rows.begin(), rows.end(), order,
                                     [](const std::pair<int, GainRow>& entry, int key) { return entry.first < key; });
    if (row.secondsLeft == nullptr || (at != rows.end() && at->first == order))
    {
        ENG_LOGE("level won: the %s row at %d refused: without a probe or a second row there",
                 row.event != nullptr ? row.event : "?", order);
        return;
    }
    rows.insert(at, {order, row});
}

namespace
{
// One callback of a feature for a win. The totalCoins it gets is 0 at the Recorded step, and the
// streak coins plus the level coins at the two later steps.
struct WinRecord
{
    LayerLevelWin::WinStep step;
    int order;
    void (*record)(int totalCoins);
};

// Kept sorted by step, then by order within a step; registerWinRecord() is what maintains this.
std::vector<WinRecord>& winRecords()
{
    static std::vector<WinRecord> records;
    return records;
}

// Holds at most one row. A null tickets function means that no feature has registered, and
// updateView() tests that before calling the others.
LayerLevelWin::FarmRow& farmRow()
{
    static LayerLevelWin::FarmRow row{};
    return row;
}

// Calls the records of one step in ascending order, because the list is already sorted that way.
void runWinRecords(LayerLevelWin::WinStep step, int totalCoins)
{
    for (const WinRecord& record : winRecords())
        if (record.step == step)
            record.record(totalCoins);
}
} // namespace

// The search stops at the first entry that does not come before the new one. With entries (step 1,
// order 5) and (step 2, order 1), a new (step 1, order 7) passes the first, stops at the second
// and is inserted between them. An equal step and order is refused, so no two records compete for
// one place.
void LayerLevelWin::registerWinRecord(WinStep step, int order, void (*record)(int totalCoins))
{
    auto& records = winRecords();
    const auto at = std::find_if(records.begin(), records.end(),
                                 [step, order](const WinRecord& r)
                                 { return r.step > step || (r.step == step && r.order >= order); });
    if (record == nullptr || (at != records.end() && at->step == step && at->order == order))
    {
        ENG_LOGE("level won: a record at step %d, order %d refused: empty or a second one there", int(step), order);
        return;
    }
    records.insert(at, {step, order, record});
}

// All three functions must be present, since updateView() checks only tickets and then calls
// factoryTaskDone() and perhaps pay(). The first complete row stays; a later one is refused.
void LayerLevelWin::registerFarmRow(const FarmRow& row)
{
    if (farmRow().tickets != nullptr || row.tickets == nullptr || row.factoryTaskDone == nullptr || row.pay == nullptr)
    {
        ENG_LOGE("level won: the farm row refused: incomplete or registered twice");
        return;
    }
    farmRow() = row;
}

LayerLevelWin* LayerLevelWin::create()
{
    return eng::makeObject<LayerLevelWin>();
}

// Builds the screen but pays nothing; that waits for updateView(). Until then the inner layout is
// held at frame 0 while the outer one already plays its opening.
bool LayerLevelWin::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    level_ = LevelData::level();

    root_ = eng::ui::LayoutLoader::load(kOuterLayout);
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    addChild(root_);
    root_->setPositionX(root_->positionX() + layoutX());
    addTouchDim(root_, child<eng::Node>(root_, getTableString(kBackground)), 170);
    rootTimeline_ = root_->runTimeline();
    rootTimeline_->play(0, 180, false);

    inner_ = eng::ui::LayoutLoader::load(innerLayoutFile(GameConfig::ui_theme));
    inner_->setName(kInnerName);
    root_->addChild(inner_);
    innerTimeline_ = inner_->runTimeline();
    innerTimeline_->gotoFrameAndPause(0);

    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButtonTouch(widget, event); };
    panel_ = child<eng::Node>(child<eng::Node>(inner_, getTableString(kPanelOuter)), getTableString(kPanel));
    continue_ = child<eng::ui::Button>(panel_, getTableString(kContinueButton));
    if (continue_ != nullptr)
    {
        continue_->setTag(0);
        continue_->setTouchCallback(handler);
    }
    if (eng::Node* hidden = child<eng::Node>(inner_, getTableString(kHiddenNode)))
        hidden->setVisible(false);

    eng::Node* coins = child<eng::Node>(panel_, getTableString(kCoinsPanel));
    streakCoins_ = child<eng::ui::Text>(child<eng::Node>(coins, getTableString(kStreakHolder)), "Text");
    eng::Node* levelHolder = child<eng::Node>(coins, getTableString(kLevelCoinsHolder));
    levelCoinsText_ = child<eng::ui::Text>(levelHolder, "Text");
    bonusMarker_ = child<eng::Node>(levelHolder, getTableString(kBonusMarker));
    total_ = child<eng::ui::Text>(coins, getTableString(kTotal));
    plainRow_ = child<eng::ui::Text>(coins, getTableString(kPlainRow));
    farmRow_ = child<eng::Node>(coins, getTableString(kFarmRow));
    farmCount_ = child<eng::ui::Text>(coins, getTableString(kFarmCount));

    // "Level N completed" with the level just won.
    if (eng::ui::Text* title = child<eng::ui::Text>(child<eng::Node>(panel_, getTableString(kTitleHolder)), "Text"))
        LangText::setLangString(title, LangText::getStringById(38) + " " + std::to_string(level_) + " " +
                                           LangText::getStringById(256));
    LangText::setLangStringById(child<eng::ui::Text>(panel_, getTableString(kSubtitle)), 13);
    LangText::setLangStringById(plainRow_, 79);
    LangText::setLangStringById(child<eng::ui::Text>(coins, getTableString(kCoinsCaption1)), 80);
    LangText::setLangStringById(child<eng::ui::Text>(coins, getTableString(kCoinsCaption2)), 81);

    // Parked on frame 0 here; updateView() starts it together with the inner layout.
    if (eng::Node* titleNode = child<eng::Node>(panel_, getTableString(kTitleNode)))
        titleTimeline_ = playNodeTimeline(titleNode, getTableString(kTitleLayout), 0, 0, false);
    second_ = child<eng::ui::Button>(panel_, getTableString(kSecondButton));
    if (second_ != nullptr)
    {
        second_->setTag(1);
        second_->setTouchCallback(handler);
        UiTheme::updateButton85Theme(second_);
        LangText::setLangStringById(second_->title(), 82);
        if (eng::Node* label = eng::ui::findAs<eng::Node>(second_, getTableString(kSecondButtonLabelScaled)))
            label->setScale(1.3f);
    }

    // The holders are named by the entry's text plus 1, 2 or 3, while the array index runs from 0
    // to 2.
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* holder = child<eng::Node>(panel_, getTableString(kStarHolder) + std::to_string(i + 1));
        stars_[size_t(i)] = child<eng::Node>(holder, getTableString(kStarImage));
        if (stars_[size_t(i)] != nullptr)
            stars_[size_t(i)]->setVisible(false);
    }

    // A won level always earns one star; what the win records and pays is written by updateView.
    LevelStarData::setOneStar();
    // Read from the stored mark that updateView() writes with the payment, so a screen shown again
    // for the same level, even after a restart of the app, does not pay twice.
    repeat_ = LevelData::isWonAndPaid(level_);
    if (repeat_)
        ENG_LOGI("level won: level %d was recorded and paid already; this screen pays nothing", level_);
    return true;
}

// Must run inside updateView()'s batch, as it opens none itself. The Recorded callbacks come
// before the writes below, so they still see the previous win time and the streak without this
// win.
void LayerLevelWin::recordWin()
{
    NodeLevelChestIcon::addLevels(1);
    runWinRecords(WinStep::Recorded, 0);
    // Has to precede the set on the next line, which overwrites the stored time.
    lastWinTime = GameConfig::get(EGameConfig::LastWinTime);
    GameConfig::set(EGameConfig::LastWinTime, getGameTime());
    GameConfig::set(EGameConfig::DifficultyPercent, -100);
    GameConfig::set(EGameConfig::QuickLosses, 0);
    // Level 26 is the first to count towards the streak; a win on level 25 leaves it unchanged.
    if (level_ > 25)
        GameConfig::change(EGameConfig::WinStreak, 1);
}

// Base 100 plus 10 for every full 95 levels, using integer division: level 94 gives 100, 95 gives
// 110 and 200 gives 120. A bonus percentage is added on top and the fraction dropped: level 95
// with 25 percent is 137.5, so 137. A bonus below 1 changes nothing.
int LayerLevelWin::levelCoins(int level, int bonusPercent)
{
    int coins = (level / 95) * 10 + 100;
    if (bonusPercent >= 1)
        coins = int(double(coins) * (double(bonusPercent) / 100.0 + 1.0));
    return coins;
}

void LayerLevelWin::updateView()
{
    // The card table calls this once; a second call must not pay the level again.
    if (paid_)
    {
        ENG_LOGW("level won: the screen of level %d was already paid", level_);
        return;
    }
    paid_ = true;

    const int bonus = GameItemStore::getCount(GameItem::BonusLevelCoinsPercent);
    if (bonusMarker_ != nullptr)
        bonusMarker_->setVisible(bonus > 0);
    levelCoins_ = levelCoins(level_, bonus);

    // About one win in ten is reported.
    if (eng::random::next() % 10 == 9)
    {
        char data[32];
        // Levels are grouped by fifties here: level 257 with 3 cards left sends "level_win5" with
        // "257@3".
        std::snprintf(data, sizeof data, "%03d@%d", level_, LevelStarData::leftCardsCount);
        trackEvent("level_win" + std::to_string(level_ / 50), data);
    }
    const int streak = streakCoinsOfLevel();
    // The figure shown, and the base of the timed bonus. The batch below adds only levelCoins_ to
    // the balance at its addCoins() call, not this total.
    const int total = streak + levelCoins_;
    if (streakCoins_ != nullptr)
        streakCoins_->setText(std::to_string(streak));
    if (levelCoinsText_ != nullptr)
        levelCoinsText_->setText(std::to_string(levelCoins_));
    if (total_ != nullptr)
        total_->setText(std::to_string(total));

    const FarmRow& farm = farmRow();
    // The null tests come first, so no farm function is called when nothing registered. The farm
    // row needs the factory task done and at least one ticket; it and the plain row are never
    // visible together.
    const int farmTickets = farm.tickets != nullptr ? farm.tickets() : 0;
    const bool farmPaid = farm.tickets != nullptr && farm.factoryTaskDone() && farmTickets >= 1;
    if (plainRow_ != nullptr)
        plainRow_->setVisible(!farmPaid);
    if (farmRow_ != nullptr)
        farmRow_->setVisible(farmPaid);
    if (farmCount_ != nullptr)
    {
        farmCount_->setVisible(farmPaid);
        farmCount_->setText(std::to_string(farmTickets));
    }

    // The timed level-coin bonus pays the total a second time; its coins fly to the counter once
    // the total has doubled (1.6 s).
    const bool coinBonus = !repeat_ && GameItemStore::getUnlimitedBoosterTimeLeft(GameItem::LevelCoinBonusTime) > 0;
    // Shared by the flying coins and the bonus animation, so that the coins leave from where the
    // animation plays.
    const eng::Vec2 bonusAt{layoutX() + 640.0f, 360.0f};
    // Everything the win records and pays, the event gains among them, and the mark that it is
    // paid go to the store together: an app ended on this screen resumes on the next level with
    // the win counted once.
    if (!repeat_)
    {
        // The order matters to the callbacks: BeforeCoins records run before the level coins are
        // added, AfterCoins records once the coins and the farm tickets are paid. Coins stored
        // without the mark would be paid again next time, and a mark without coins would lose
        // them, hence the single commit.
        eng::KeyValueStore::Batch batch;
        recordWin();
        GameConfig::set(EGameConfig::Attempts, 0);
        runWinRecords(WinStep::BeforeCoins, total);
        NodeCoins::addCoins(levelCoins_);
        if (farmPaid)
            farm.pay(farmTickets);
        runWinRecords(WinStep::AfterCoins, total);
        // Kept inside the batch because the features' prepare and alsoDone callbacks run in it. A
        // repeated screen skips this and so shows no event rows.
        showEventGains(1);
        if (coinBonus)
            NodeCoins::showAddEffect(this, bonusAt, NodeCoins::endPos, total, 1.6f);
        LevelData::markWonAndPaid(level_);
        // A failed commit is logged and the screen carries on, so the player can still leave it.
        if (!batch.commit())
            ENG_LOGE("level won: the win of level %d could not be written", level_);
    }

    playSound("twostoryOnto_cos_beginning");

    // Sound at 1.28 s, inner layout and title at 2.57 s, and the title's looping part at 6.3 s.
    // The last delay of 3.73 s equals 224 frames at 60 a second, so the loop from frame 224 begins
    // as the intro ends; changing one means changing the other.
    constexpr float kBeat = 1.2833333f;
    runAction(eng::seq(eng::delay(kBeat), eng::callFunc([] { playSound("twostoryOnto_mot_barn"); }), eng::delay(kBeat),
                       eng::callFunc(
                           [this]
                           {
                               innerTimeline_->play(0, 35, false);
                               if (titleTimeline_)
                                   titleTimeline_->play(0, 224, false);
                           }),
                       eng::delay(3.7333333f),
                       eng::callFunc(
                           [this]
                           {
                               if (titleTimeline_)
                                   titleTimeline_->play(224, 590, true);
                           })));

    // Only the animation needs total_; the bonus itself was handled in the batch above, whether or
    // not the text exists.
    if (coinBonus && total_ != nullptr)
    {
        const eng::Vec2 at = bonusAt;
        eng::ui::LayoutRoot* bonusLayout = eng::ui::LayoutLoader::load(getTableString(kCoinBonusLayout));
        addChild(bonusLayout, 11);
        bonusLayout->setPosition(at);
        eng::Ptr<eng::ui::Timeline> bonusTimeline = bonusLayout->runTimeline();
        bonusTimeline->gotoFrameAndPause(0);
        eng::ui::Text* totalText = total_;
        // Waits 1 s, grows until 1.3 s, switches the text and shrinks back by 1.6 s, the delay
        // also given to the flying coins. A total of 150 thus turns into 300. The lambdas capture
        // copies, since they run after this method has returned.
        totalText->runAction(
            eng::seq(eng::delay(1.0f), eng::callFunc([bonusTimeline] { bonusTimeline->play(0, 110, false); }),
                     eng::scaleTo(0.3f, 1.1f),
                     eng::callFunc([totalText, total] { totalText->setText(std::to_string(2 * total)); }),
                     eng::scaleTo(0.3f, 1.0f)));
    }
}

// Runs in two passes: every prepare callback finishes before the first row is probed, so a due
// test can rely on what another feature prepared. Rows then appear in registration order, and
// events that are over or not due take no slot.
void LayerLevelWin::showEventGains(int stars)
{
    for (const auto& [order, check] : gainRows())
        if (check.prepare != nullptr)
            check.prepare(stars);
    rows_ = 0;
    for (const auto& [order, check] : gainRows())
    {
        // The old row is removed before the tests, so calling this again neither duplicates a row
        // nor leaves one whose event has since ended.
        const std::string name = check.childNameEntry != 0 ? getTableString(check.childNameEntry) : std::string();
        if (!name.empty())
            removeChildByName(name);
        if (check.secondsLeft() < 1 || (check.due != nullptr && !check.due()))
            continue;
        // Comes before the widget checks, so an event without a row of its own still gets its
        // callback.
        if (check.alsoDone != nullptr)
            check.alsoDone();
        if (check.createRow == nullptr || name.empty())
            continue;
        eng::Node* row = check.createRow();
        if (row == nullptr)
        {
            ENG_LOGW("level won: the %s row could not be made", check.event);
            continue;
        }
        // Rows are 110 apart going down: 655, 545, 435. rows_ rises only after a row was really
        // added, so a failed one leaves no gap.
        row->setPosition(layoutX() + 652.0f, 655.0f - 110.0f * float(rows_));
        addChild(row, 10, name);
        playGainEffect(rows_);
        ++rows_;
    }
}

// Sends a particle diagonally up to the left part of a row, with each row starting 0.2 s after the
// one above. Row 1 with a layout offset of 0 starts at (215, 295) after 0.98 s and reaches (465,
// 545) 0.7 s later, where the row effect plays. It repeats the position arithmetic of
// showEventGains(), so the two must change together.
void LayerLevelWin::playGainEffect(int row)
{
    const float x = layoutX() + 652.0f - 187.0f;
    const float y = 655.0f - 110.0f * float(row);
    runAfterDelay(
        this,
        [this, x, y]
        {
            eng::Particles* particle = addParticle(this, "difference/twostoryOnto_rep_sick.plist", {0.5f, 0.5f},
                                                   {x - 250.0f, y - 250.0f}, 1.0f);
            if (particle == nullptr)
                return;
            // One above the rows' order of 10, so the particle passes in front of them.
            particle->setLocalZ(11);
            particle->runAction(
                eng::seq(eng::moveTo(0.7f, {x, y}),
                         eng::callFunc(
                             [this, x, y] {
                                 playCsbEffect(this, getTableString(kRowEffectLayout), {x, y}, 45, 0.0f);
                             }),
                         eng::removeSelf()));
        },
        0.78333336f + 0.2f * float(row));
}

// Both buttons do the same, so the tag is not read; leave() itself ignores repeated taps.
void LayerLevelWin::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    pressFeedback(widget, event);
    if (event == TouchEvent::Ended)
        leave();
}

void LayerLevelWin::leave()
{
    // The level advances once, however many taps land before the scene changes.
    if (leaving_)
        return;
    leaving_ = true;
    playSound("twostoryOnto_htt_zoo");
    // From here on LevelData::level() is the new level, while level_ still holds the one just won.
    const int next = LevelData::advanceWonLevel();
    // Beyond level 7 the message goes out each time. Up to level 7 only every other exit sends it:
    // counts 0 and 2 do, 1 does not. The count is raised after the test, so the first exit always
    // sends.
    if (next > 7 || continueCount % 2 == 0)
        sendJavaMessage(kMessageInterstitial);
    ++continueCount;
    // Set before either way out, so the next scene finds it whichever path is taken.
    MapScene::fromType = EnterLevelFromType::LevelWon;
    if (second_ != nullptr)
        second_->setEnabled(false);
    if (continue_ != nullptr)
        continue_->setEnabled(false);
    eng::Audio::instance().stopAll();

    // Early levels skip the map. With the switch at 0, winning level 1 leads straight into level
    // 2, while winning level 2 goes through the notification; with the switch on, level 3 is
    // entered directly as well.
    const int directBound = getRemoteValue(kRemoteAbSwitch) != 0 ? 3 : 2;
    if (LevelData::level() <= directBound)
    {
        // If the scene cannot be made, control falls through to the notification below, so the
        // player is not stuck on a screen with disabled buttons.
        if (SceneGameDirect* scene = SceneGameDirect::createScene())
        {
            eng::Stage::instance().replaceScene(scene, 0.6f);
            return;
        }
    }
    eng::Notifications::instance().post("go_to_level");
}

int LayerLevelWin::getWinStreak()
{
    return GameConfig::get(EGameConfig::WinStreak);
}

// LayerLevelLose::recordLoss() calls this inside its callers' batch, so the reset is stored
// together with the lost life.
void LayerLevelWin::resetWinStreak()
{
    GameConfig::set(EGameConfig::WinStreak, 0);
}
