/*
 * Shows the lost-level popup and writes the loss to the store. init() loads the themed layout,
 * tags the buttons, records the loss in one batch and then fills the coin texts. A touch goes
 * through onButtonTouch() to goBack() or retry(), and both set closing_ so that only the first
 * release acts. recordLoss() is shared with settleLeftLevel(), which charges a level the app ended
 * in; the moved mark it clears keeps one loss from being taken twice.
 */
#include "src/cardgame/LayerLevelLose.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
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
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LevelStarData.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include <cstdio>
#include <string>

namespace
{

// String-table entries of the popup's widgets.
constexpr int kBackground = 6;
constexpr int kPanelOuter = 41;
constexpr int kPanel = 7;
constexpr int kCloseButton = 50;
constexpr int kCaptionHolder = 90;
constexpr int kStreakHolder = 128;
constexpr int kCoinsPanel = 774;
constexpr int kCoinsCaption0 = 1952;
constexpr int kCoinsCaption1 = 1953;
constexpr int kCoinsCaption2 = 1954;
constexpr int kTotal = 1955;
constexpr int kSecondCoinsHolder = 1957;
constexpr int kBackButton = 4277;
constexpr int kRetryButton = 4278;

// A loss counts as a quick one only from this level and after this many seconds of play.
constexpr int kQuickLossMinLevel = 26;
// Both bounds are inclusive: on level 26, a level started at time 1000 and lost at 1021 counts,
// one lost at 1020 does not.
constexpr int kQuickLossMinSeconds = 21;

// Theme t picks entry t - 1, so theme 3 gives "spirit/moth_crosstab.csb". The range test keeps the
// index inside the array; 0, 7 or a negative theme takes the fallback file.
const char* layoutFile(int theme)
{
    static constexpr const char* kFiles[6] = {"macro/plus_russia.csb",    "festival/moth_one_to_many.csb",
                                              "spirit/moth_crosstab.csb", "break/spli_hi.csb",
                                              "rough/spli_dbms.csb",      "careless/each_paddle.csb"};
    return theme >= 1 && theme <= 6 ? kFiles[theme - 1] : "twostoryOnto_comp_type.csb";
}

// Reads the count from the live table's model and gives 0 without a table, so the popup can also
// open outside a running level.
int streakCoinsOfLevel()
{
    const LayerCardTable* table = LayerCardTable::getInstance();
    return table != nullptr ? table->model().streakCoinsCount() : 0;
}

} // namespace

LayerLevelLose* LayerLevelLose::create()
{
    return eng::makeObject<LayerLevelLose>();
}

bool LayerLevelLose::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    playSound("twostoryOnto_pla_unknown");
    addChild(root_);
    root_->setPositionX(root_->positionX() + float(UiTheme::layoutOffsetX()));
    addTouchDim(root_, child<eng::Node>(root_, getTableString(kBackground)), 170);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);

    eng::Node* panel = child<eng::Node>(child<eng::Node>(root_, getTableString(kPanelOuter)), getTableString(kPanel));
    close_ = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    back_ = child<eng::ui::Button>(panel, getTableString(kBackButton));
    retry_ = child<eng::ui::Button>(panel, getTableString(kRetryButton));
    const auto handler = [this](eng::ui::Widget* widget, eng::ui::TouchEvent event) { onButtonTouch(widget, event); };
    int tag = 0;
    // The tag goes up even for a missing button, so the numbers stay fixed: close 0, back 1, retry
    // 2. onButtonTouch() depends on retry being 2.
    for (eng::ui::Button* button : {close_, back_, retry_})
    {
        if (button != nullptr)
        {
            button->setTag(tag);
            button->setTouchCallback(handler);
        }
        ++tag;
    }

    eng::Node* coins = child<eng::Node>(panel, getTableString(kCoinsPanel));
    streakCoins_ = child<eng::ui::Text>(child<eng::Node>(coins, getTableString(kStreakHolder)), "Text");
    secondCoins_ = child<eng::ui::Text>(child<eng::Node>(coins, getTableString(kSecondCoinsHolder)), "Text");
    total_ = child<eng::ui::Text>(coins, getTableString(kTotal));
    LangText::setLangStringById(child<eng::ui::Text>(coins, getTableString(kCoinsCaption0)), 79);
    LangText::setLangStringById(child<eng::ui::Text>(coins, getTableString(kCoinsCaption1)), 80);
    LangText::setLangStringById(child<eng::ui::Text>(coins, getTableString(kCoinsCaption2)), 81);
    if (back_ != nullptr)
        LangText::setLangStringById(back_->title(), 78);
    if (retry_ != nullptr)
        LangText::setLangStringById(retry_->title(), 77);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kCaptionHolder)), "Text"),
                                83);

    // The loss is recorded once, here, in one store batch with the quick-loss count and the
    // clearing of the level's moved mark.
    const int level = LevelData::level();
    {
        eng::KeyValueStore::Batch batch;
        recordLoss();
        // A win sets DifficultyPercent to -100 and QuickLosses to 0 (LayerLevelWin::recordWin), so
        // the first test passes after a win until something raises the value above 0.
        if (GameConfig::get(EGameConfig::DifficultyPercent) <= 0 && level >= kQuickLossMinLevel &&
            getGameTime() - LayerCardTable::startTime >= kQuickLossMinSeconds)
            GameConfig::change(EGameConfig::QuickLosses, 1);
        // A failed write is only logged; the popup still opens and can be left as usual.
        if (!batch.commit())
            ENG_LOGE("the loss of level %d could not be written", level);
    }
    updateView();

    // About one loss in ten is reported, when the remainder is 9. The event name groups levels by
    // hundreds: level 257 with tableLeft 4 sends "level_lose2" with "257@4", and level 7 is padded
    // to "007@4".
    if (eng::random::next() % 10 == 9)
    {
        char data[32];
        std::snprintf(data, sizeof data, "%03d@%d", level, LevelStarData::tableLeft);
        trackEvent("level_lose" + std::to_string(level / 100), data);
    }
    return true;
}

// Opens no batch of its own: both callers hold one around it, so that the life, the streak and the
// cleared mark reach the store together. A new caller must do the same. Without clearMoved(), the
// next launch would find the mark and take a second life for the same level.
void LayerLevelLose::recordLoss()
{
    LivesManager::setLives(LivesManager::getLives() - 1);
    NodeLevelQuest::tempCount = 0;
    LevelStarData::starsCount = 0;
    LevelTaskReports::reportLevelLost();
    LayerLevelWin::resetWinStreak();
    LevelData::clearMoved();
}

// Meant for launch, before a level is played. With level 12 stored, a mark of 12 costs a life, a
// mark of 11 is dropped at no cost, and 0 means nothing was left open. A failed commit also
// returns false, so the caller is not told of a loss that was not stored.
bool LayerLevelLose::settleLeftLevel()
{
    const int moved = LevelData::movedLevel();
    if (moved == 0)
        return false;
    // A stale mark must go: left at 14 while the level is 13, it could match once level 14 is
    // reached and charge a loss that never happened.
    if (moved != LevelData::level())
    {
        ENG_LOGW("%s names level %d while the level is %d; cleared", LevelData::kMovedKey, moved, LevelData::level());
        LevelData::clearMoved();
        return false;
    }
    eng::KeyValueStore::Batch batch;
    recordLoss();
    if (!batch.commit())
    {
        ENG_LOGE("the loss of level %d, left when the app ended, could not be written", moved);
        return false;
    }
    ENG_LOGW("level %d was left after a move when the app ended: it counts as lost (one life taken)", moved);
    return true;
}

// Only displays. A loss earns no level coins, so the second figure is a fixed 0 and the total
// equals the streak coins. Text widgets missing from a theme's layout are skipped.
void LayerLevelLose::updateView()
{
    const int streak = streakCoinsOfLevel();
    if (streakCoins_ != nullptr)
        streakCoins_->setText(std::to_string(streak));
    if (secondCoins_ != nullptr)
        secondCoins_->setText("0");
    if (total_ != nullptr)
        total_->setText(std::to_string(streak));
    playSound("twostoryOnto_ebc_possible");
}

void LayerLevelLose::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    // Feedback comes before the closing_ test, so the press look still follows touches that arrive
    // while the popup closes.
    pressFeedback(widget, event);
    // One way out: a second tap while the popup closes does nothing.
    if (event != TouchEvent::Ended || closing_)
        return;
    playSound("itemtaped");
    // Retry alone has its own path; the close and back buttons both lead out of the level.
    if (widget->tag() == 2)
        retry();
    else
        goBack();
}

// Leaves after 1/3 s, which is the time the 20 closing frames (80 to 100) need at 60 frames a
// second. closing_ is set first, so no other tap can start a retry during the wait.
void LayerLevelLose::goBack()
{
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    timeline_->play(80, 100, false);
    runAfterDelay(
        this,
        []
        {
            // fromType is set before the post, so that whoever handles "go_to_level" at once
            // already reads LevelLeft.
            sendJavaMessage(kMessageInterstitial);
            MapScene::fromType = EnterLevelFromType::LevelLeft;
            eng::Notifications::instance().post("go_to_level");
        },
        1.0f / 3.0f);
}

// The level-start popup is added to this popup's parent, not to this popup, so it survives the
// removal 1/3 s later. Without a parent there is nowhere to put it and only the closing runs.
void LayerLevelLose::retry()
{
    closing_ = true;
    timeline_->play(80, 100, false);
    // Scheduled before the early returns below, so the popup goes away whether or not a
    // level-start popup is added.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    sendJavaMessage(kMessageInterstitial);
    eng::Node* owner = parent();
    if (owner == nullptr)
        return;
    const std::string name = getTableString(kPlayLevelNameEntry);
    // A level-start popup already under that name is kept instead of stacking a second one over
    // it.
    if (owner->childByName(name) != nullptr)
        return;
    if (LayerPlayLevel* popup = LayerPlayLevel::create(true))
        owner->addChild(popup, 0, name);
}
