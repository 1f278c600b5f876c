/*
 * Keeps the player's lives in the key-value store and shows them in a popup. Lives come back by
 * time: a stored start time is compared with the game clock whenever updateRefill() runs, so the
 * time between two calls counts in full. A separate end time grants unlimited lives. The popup
 * calls refresh() at once and then each second, which moves the refill on through
 * keepRefillRunning() and rewrites the texts, until a button stops it.
 */
#include "src/core/LivesManager.h"

#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr const char* kRefillStartKey = "lose_lives_time";
constexpr const char* kUnlimitedEndKey = "unlimitied_live_end_time";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}
} // namespace

int LivesManager::getLives()
{
    return store().getInt(kLivesKey, kMaxLives);
}

void LivesManager::setLives(int n)
{
    const int before = getLives();
    const int stored = std::clamp(n, 0, kMaxLives);
    store().setInt(kLivesKey, stored);
    // Only the step down to one below the maximum starts the clock here; losing further lives must
    // not restart a running period.
    if (stored < before && stored == kMaxLives - 1)
        store().setInt(kRefillStartKey, getGameTime());
}

bool LivesManager::hasUnlimitedLives()
{
    return getGameTime() < getUnlimitedEndTime();
}

int LivesManager::getUnlimitedSecondsLeft()
{
    const int now = getGameTime();
    const int end = getUnlimitedEndTime();
    return now < end ? end - now : 0;
}

int LivesManager::getUnlimitedEndTime()
{
    return store().getInt(kUnlimitedEndKey, 0);
}

void LivesManager::addUnlimitedLives(int seconds)
{
    const long long now = getGameTime();
    const long long end = getUnlimitedEndTime();
    // Running time is extended, while expired time is ignored: with 600 seconds left, adding 900
    // gives 1500. The sum is made in long long so that the clamp sees a too large value instead of
    // an overflowed int.
    const long long next = (end > now ? end : now) + seconds;
    store().setInt(kUnlimitedEndKey, int(std::clamp<long long>(next, 0, INT_MAX)));
    setLives(kMaxLives);
}

int LivesManager::getRefillPeriod()
{
    const int perk = GameItemStore::getCount(GameItem::BonusLivesRefillPercent);
    if (perk < 1)
        return kBaseRefillSeconds;
    // A perk of 100 halves the period and one of 50 cuts it to two thirds.
    const float period = float(kBaseRefillSeconds) / (float(perk) / 100.0f + 1.0f);
    // A huge perk would make the period 0, and a life every 0 seconds divides by zero.
    return std::max(1, int(period));
}

int LivesManager::updateRefill()
{
    const long long start = store().getInt(kRefillStartKey, 0);
    const long long now = getGameTime();
    const long long period = getRefillPeriod();
    const long long elapsed = now - start;
    // A start of 0 means no clock is running. With a period of 600, 1500 elapsed seconds add 2
    // lives, capped at the maximum.
    if (start > 0 && elapsed >= period)
    {
        setLives(int(std::min<long long>(getLives() + elapsed / period, kMaxLives)));
        // The next period starts now; the rest of the elapsed time is dropped.
        store().setInt(kRefillStartKey, getLives() == kMaxLives ? 0 : int(now));
        return -1;
    }
    // A running clock gives at least 1; -1 stands for no clock or a start time that lies in the
    // future.
    return start > 0 && elapsed >= 0 ? int(period - elapsed) : -1;
}

int LivesManager::keepRefillRunning()
{
    const int left = updateRefill();
    // Below the maximum, -1 means the clock must start anew: none was running, a life has just
    // come in, or the start time lay ahead.
    if (left >= 0 || getLives() >= kMaxLives)
        return left;
    store().setInt(kRefillStartKey, getGameTime());
    return getRefillPeriod();
}

namespace
{
const char* livesLayout(int theme)
{
    switch (theme)
    {
    case 1:
        return "macro/plus_firmware.csb";
    case 2:
        return "festival/moth_expression.csb";
    case 3:
        return "spirit/moth_ancient.csb";
    case 4:
        return "break/spli_frenchman.csb";
    case 5:
        return "rough/spli_hash.csb";
    case 6:
        return "careless/each_careless.csb";
    default:
        return "twostoryOnto_comp_across.csb";
    }
}
} // namespace

LivesManager* LivesManager::create()
{
    return eng::makeObject<LivesManager>();
}

bool LivesManager::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, livesLayout(GameConfig::ui_theme), 0, 20);
    timeline_ = parts.timeline;
    eng::Node* info = child<eng::Node>(parts.panel, getTableString(4452));
    countdown_ = child<eng::ui::Text>(info, getTableString(679));
    refill_ = child<eng::ui::Text>(info, getTableString(3433));
    state_ = child<eng::ui::Text>(info, getTableString(277));
    count_ = child<eng::ui::Text>(info, getTableString(254));
    speedUp_ = child<eng::ui::Text>(info, getTableString(678));
    if (eng::ui::Button* titled = child<eng::ui::Button>(parts.panel, getTableString(90)))
        setLangStringById(child<eng::ui::Text>(titled, "Text"), 0);
    close_ = child<eng::ui::Button>(parts.panel, getTableString(50));
    second_ = child<eng::ui::Button>(parts.panel, getTableString(136));
    setLangStringById(child<eng::ui::Text>(second_, "Text"), 3);
    for (eng::ui::Button* button : {close_, second_})
        if (button)
            button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Fills the texts now instead of leaving them to the one-second timer; the text pointers above
    // must be set by then.
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "lives_refresh");
    return true;
}

void LivesManager::refresh()
{
    const auto show = [](eng::Node* node, bool visible)
    {
        if (node)
            node->setVisible(visible);
    };
    setLangStringById(refill_, 1);
    // Unlimited time returns early, so the refill is not moved on here; the first refresh
    // afterwards catches up on the elapsed time.
    if (hasUnlimitedLives())
    {
        LangText::setLangStringByIdWrapped(state_, 4, 2);
        if (count_)
        {
            count_->setText("8"); // turned on its side: the infinity sign
            count_->setRotation(90);
        }
        show(refill_, false);
        show(countdown_, false);
        show(speedUp_, false);
        show(state_, true);
        return;
    }
    LangText::setLangStringByIdWrapped(state_, 2, 2);
    const int left = keepRefillRunning();
    if (left >= 0 && countdown_)
        countdown_->setText(formatTime(left));
    // Read after keepRefillRunning(), which may just have added lives.
    const int lives = getLives();
    if (count_)
    {
        count_->setText(std::to_string(lives));
        // Undoes the quarter turn left by the infinity sign once unlimited time has run out.
        count_->setRotation(0);
    }
    show(refill_, lives < kMaxLives);
    show(countdown_, lives < kMaxLives);
    show(state_, lives >= kMaxLives);
    show(speedUp_, GameItemStore::getCount(GameItem::BonusLivesRefillPercent) > 0);
}

void LivesManager::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    // Stops the per-second refresh so the texts hold still during the closing animation.
    unschedule("lives_refresh");
    closePopupLayout(this, timeline_.get(), true);
}
