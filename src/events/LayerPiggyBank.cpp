/*
 * Runs a timed coin bank whose state lives in four stored values: coins, end time, popup step and
 * bought flag. The static methods are the model; getSecondsLeft is its clock and also starts a new
 * run through reset() when the old one is out of date, so asking for the time can change the other
 * three values. The popup reads that model in init and updateView, and its countdown asks again
 * each second. Buying only sends a message from here, and the bought flag is written separately by
 * setBought.
 */
#include "src/events/LayerPiggyBank.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerPiggyBankHelp.h"
#include "src/core/CountdownText.h"
#include "src/core/MiniGamePopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

/// "piggy_endtime" as a whole game time; anything that is not a finite int reads as 0 (no run).
int storedEndTime()
{
    const double stored = store().getDouble("piggy_endtime", 0.0);
    // The range is tested before the cast because converting a double outside int's range is
    // undefined. NaN needs the isfinite test, as it would pass both comparisons.
    if (!std::isfinite(stored) || stored < double(INT_MIN) || stored > double(INT_MAX))
    {
        ENG_LOGW("piggy bank: stored end time %g read as no run", stored);
        return 0;
    }
    return int(stored);
}

} // namespace

// --- model ----------------------------------------------------------------------------------------

int LayerPiggyBank::count()
{
    // Capped on reading, so callers never see more than the full amount even if the stored number
    // is higher.
    return std::min(store().getInt("piggy_coins", 0), fullCoinsCount);
}

int LayerPiggyBank::getSecondsLeft()
{
    // Below the minimum level this returns before reset() can be reached, so no run is started.
    if (LevelData::level() < kMinLevel)
        return -1;
    const int now = getGameTime();
    const int end = storedEndTime();
    // Widened to long long because the stored end may lie anywhere in int's range and an int
    // subtraction could overflow.
    const long long sinceEnd = static_cast<long long>(now) - end;
    // With R for kRunSeconds: an end 10 s ahead gives 10, and an end 10 s ago gives -1, a pause
    // that lasts until R seconds have passed since the end. At exactly R the test fails and a new
    // run starts with R left. An end of 0 or one more than R ahead, as after the clock was set
    // back, also leads to reset().
    if (end != 0 && sinceEnd <= kRunSeconds - 1)
    {
        if (now >= end)
            return -1;
        if (static_cast<long long>(end) - now <= kRunSeconds)
            return end - now;
    }
    reset();
    return kRunSeconds;
}

bool LayerPiggyBank::isBought()
{
    return store().getInt("piggy_buy", 0) == 1;
}

void LayerPiggyBank::setBought()
{
    store().setInt("piggy_buy", 1);
}

void LayerPiggyBank::addCoins(int n)
{
    // The sum starts from the capped count and is made in long long, so a large n cannot overflow.
    // A negative n stops at 0. The stored number may pass the full amount, but count() hides the
    // excess.
    const long long sum = static_cast<long long>(count()) + n;
    store().setInt("piggy_coins", int(std::clamp<long long>(sum, 0, INT_MAX)));
    // Posted after the write, so a listener that calls count() gets the new amount.
    eng::Notifications::instance().post(kCountNotification);
}

bool LayerPiggyBank::shouldShowPopup()
{
    if (isBought())
        return false;
    // Must come before piggy_show is read, since it may start a new run and set that step back to
    // 0.
    const int left = getSecondsLeft();
    // One popup per step, in order: any time in a run, then at the opening amount, at the full
    // amount, and on the last day. The last-day step is reached only after the three before it
    // were marked as shown. From step 4 on the answer is no until a reset.
    switch (store().getInt("piggy_show", 0))
    {
    case 0:
        return left > 0;
    case 1:
        return count() >= openCoinsCount && left > 0;
    case 2:
        return store().getInt("piggy_coins", 0) >= fullCoinsCount && left > 0;
    case 3:
        return left >= 1 && left <= kLastDay;
    default:
        return false;
    }
}

void LayerPiggyBank::markPopupShown()
{
    // shouldShowPopup does not advance the step itself; without this call the same step would keep
    // answering yes while its condition holds.
    store().setInt("piggy_show", store().getInt("piggy_show", 0) + 1);
}

void LayerPiggyBank::reset()
{
    // The four values go in one batch because they describe one run: a new end time beside old
    // coins or an old bought flag would be a mixed state.
    eng::KeyValueStore::Batch batch;
    store().setInt("piggy_show", 0);
    store().setInt("piggy_coins", 0);
    // A double holds every int exactly, so the end time comes back unchanged in storedEndTime.
    store().setDouble("piggy_endtime", double(getGameTime() + kRunSeconds));
    store().setInt("piggy_buy", 0);
    batch.commit();
}

// --- popup ----------------------------------------------------------------------------------------

LayerPiggyBank* LayerPiggyBank::create()
{
    return eng::makeObject<LayerPiggyBank>();
}

bool LayerPiggyBank::init()
{
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(246), 0, 60);
    root_ = parts.root;
    root_->setName(kRootName); // so that host scripts and tests reach the buttons by path
    timeline_ = parts.timeline;
    eng::Node* panel = tableChild<eng::Node>(root_, 41);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    bindCloseButton(tableChild<eng::ui::Button>(panel, 50), handler);
    buy_ = tableChild<eng::ui::Button>(panel, 72);
    buy_->setTag(1);
    buy_->setTouchCallback(handler);
    UiTheme::updateButton85Theme(buy_);
    openLabel_ = eng::ui::child<eng::ui::Text>(buy_, "Text");
    notYetLabel_ = tableChild<eng::Node>(buy_, 256);
    eng::ui::Button* help = tableChild<eng::ui::Button>(panel, 51);
    help->setTag(2);
    help->setTouchCallback(handler);
    // For language index 0 the title and the last-day text are hidden and nodes 90 and 261 are
    // shown in their place.
    const bool english = LangText::getLanguageIndex() == 0;
    lastDay_ = tableChild<eng::Node>(panel, 252);
    lastDayCoins_ = tableChild<eng::ui::Text>(lastDay_, 254);
    eng::ui::Text* lastDayText = tableChild<eng::ui::Text>(lastDay_, 260);
    LangText::setLangStringById(lastDayText, 582);
    lastDayText->setVisible(!english);
    tableChild<eng::Node>(lastDay_, 261)->setVisible(english);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(lastDay_, 262), "Text"), 583);
    hint_ = tableChild<eng::ui::Text>(panel, 111);
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 89);
    LangText::setLangStringById(title, 579);
    title->setVisible(!english);
    tableChild<eng::Node>(panel, 90)->setVisible(english);
    progress_ = tableChild<eng::ui::ProgressBar>(tableChild<eng::Node>(panel, 258), 56);
    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, 265), this, "shape/zero/url_road.csb");
    countdown_->setSeconds(getSecondsLeft());
    // Each tick goes through getSecondsLeft, so an open popup follows the run to its end and then
    // shows the same -1 as other callers get.
    schedule([this](float) { countdown_->setSeconds(getSecondsLeft()); }, 1.0f, "piggy_countdown");
    // Has to follow the lookups above, as it uses the nodes they stored.
    updateView();
    return true;
}

void LayerPiggyBank::updateView()
{
    const int coins = count();
    const int left = getSecondsLeft();
    const bool buyable = coins >= openCoinsCount;
    buy_->setEnabled(buyable);
    openLabel_->setVisible(buyable);
    notYetLabel_->setVisible(!buyable);
    // count() is capped, so the bar stays within 100; half the full amount gives 50.
    progress_->setPercent(float(coins) * 100.0f / float(fullCoinsCount));
    lastDayCoins_->setText(LangText::formatThousands(coins));
    const bool lastDay = left <= kLastDay;
    lastDay_->setVisible(lastDay);
    hint_->setVisible(!lastDay);
    // The hint is hidden on the last day, so its text is left as it was.
    if (lastDay)
        return;
    // Tested from the highest amount down, since a full bank also meets the opening amount. The
    // last branch therefore has at least 1 coin missing: 30 short shows 30 between the two
    // strings.
    if (coins >= fullCoinsCount)
        LangText::setLangStringById(hint_, 589);
    else if (coins >= openCoinsCount)
        LangText::setLangStringById(hint_, 584);
    else
        LangText::setLangString(hint_, LangText::getStringById(580) + " " + std::to_string(openCoinsCount - coins) +
                                           " " + LangText::getStringById(581));
}

void LayerPiggyBank::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Once closing has begun every button is ignored, so no purchase or help page can start from a
    // popup that is leaving.
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    switch (sender->tag())
    {
    case 0:
        closing_ = true;
        closeEventPopup(this, timeline_.get(), 160, 180);
        break;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        sendJavaMessage(kProductCode);
        break;
    case 2:
        // The help page is added beside this popup, under the same parent, and the name check
        // keeps repeated presses from stacking a second one.
        if (eng::Node* host = parent())
            if (!host->childByName(LayerPiggyBankHelp::kNodeName))
                if (LayerPiggyBankHelp* help = LayerPiggyBankHelp::create())
                    host->addChild(help, 0, LayerPiggyBankHelp::kNodeName);
        break;
    default:
        break;
    }
}
