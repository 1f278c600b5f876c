/*
 * Grants gift rewards as they are added and shows them as cells that gather into a row and fly off
 * on collect. Until the collect, each accepted reward adds one entry to cells_, items_ and
 * counts_, so one index means the same reward in all three. The popup starts hidden and show()
 * reveals it; a tap then starts the flights and a timed sequence that hands control back to the
 * map. A popup waiting behind the gift is known only through a registered probe, which both
 * closing steps ask.
 */
#include "src/core/LayerGiftReward.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/MapScene.h"
#include "src/core/NodeCoins.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr int kLayout = 2358;
constexpr int kPanel = 41;
constexpr int kButton = 10;
constexpr int kTitleImage = 1272;
constexpr int kTitleText = 89;
constexpr int kSubtitle = 2364;
} // namespace

std::string LayerGiftReward::childName()
{
    return getTableString(770);
}

LayerGiftReward* LayerGiftReward::create()
{
    return eng::makeObject<LayerGiftReward>();
}

bool LayerGiftReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, getTableString(kLayout), timeline_, 0, 0);

    eng::Node* panel = child<eng::Node>(root_, getTableString(kPanel));
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    if (auto* image = child<eng::ui::Image>(root_, getTableString(kTitleImage)))
        image->setVisible(pictureTitle);
    if (auto* title = child<eng::ui::Text>(panel, getTableString(kTitleText)))
    {
        LangText::setLangStringById(title, 20);
        title->setVisible(!pictureTitle);
    }
    LangText::setLangStringById(child<eng::ui::Text>(panel, getTableString(kSubtitle)), 21);

    button_ = child<eng::ui::Button>(panel, getTableString(kButton));
    if (button_)
    {
        button_->setTag(0);
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onCollect(w, e); });
    }
    setVisible(false);
    return true;
}

// Rows are centred on x = 640 before the layout offset is added. Two cells stand 200 apart, longer
// rows 150 apart: count 4 starts at 490 - 75 = 415 and goes on to 565, 715 and 865. For count 3,
// an index outside 0 to 2 is clamped to the nearer end.
eng::Vec2 LayerGiftReward::getRewardPosition(int count, int index)
{
    const float off = float(UiTheme::layoutOffsetX());
    float x = 0;
    switch (count)
    {
    case 1:
        x = 640;
        break;
    case 2:
        x = index == 0 ? 540.0f : 740.0f;
        break;
    case 3:
        x = 490.0f + 150.0f * float(std::clamp(index, 0, 2));
        break;
    default:
        x = 490.0f + 150.0f * float(index) - 75.0f * float(count - 3);
        break;
    }
    return {x + off, 410.0f};
}

void LayerGiftReward::addReward(GameItem item, int count, eng::Vec2 from)
{
    if (!isValidItem(item) || count < 1)
    {
        ENG_LOGW("gift popup: reward of item %d x %d refused", toInt(item), count);
        return;
    }
    // Granted here, in the batch of what earned it (the quest that is reset); the popup only shows
    // it and flies it on collect, so an app ended before the tap loses nothing. The coin counters
    // count the coins in as the collect's coins land.
    if (item == GameItem::Coins && !collected_)
        heldCoins_.add(count);
    GameItemStore::addCount(item, count);
    if (collected_)
    {
        ENG_LOGW("gift popup: reward of item %d after collecting; granted without a flight", toInt(item));
        return;
    }
    eng::Node* cell = GameItemStore::createRewardCell(item, count, 5, true, false, 1.0f);
    cell->setScale(0.39f);
    cell->setPosition(from);
    addChild(cell, 0, "item");
    cells_.push_back(cell);
    items_.push_back(item);
    counts_.push_back(count);
}

// Works from the present number of cells, so a cell added later stays at its starting point until
// another call gathers the whole row again.
void LayerGiftReward::show()
{
    setVisible(true);
    timeline_->play(0, 50, false);
    const int n = int(cells_.size());
    for (int i = 0; i < n; ++i)
    {
        playSound("twostoryOnto_com_persistence");
        cells_[size_t(i)]->runAction(eng::spawn(eng::moveTo(1.0f, getRewardPosition(n, i)), eng::scaleTo(1.0f, 0.8f)));
    }
}

void LayerGiftReward::onCollect(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    // Feedback sees each event, but only a finished touch collects. collected_ makes that happen
    // once and also tells addReward that a reward now comes too late to fly.
    if (event != eng::ui::TouchEvent::Ended || collected_)
        return;
    collected_ = true;
    if (button_)
        button_->setEnabled(false);
    timeline_->play(80, 100, false);
    // closeStepA runs after 1 second, closeStepB after 1.5, and the popup is removed right after
    // it.
    runAction(eng::seq(eng::delay(1.0f), eng::callFunc([this] { closeStepA(); }), eng::delay(0.5f),
                       eng::callFunc([this] { closeStepB(); }), eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");

    // The flights live on the popup's parent (the map scene) and land after the popup has gone.
    eng::Node* host = parent();
    const eng::Vec2 target = coinCounterTarget();
    // Coin rewards are summed into one shower, while other items fly one by one. Rewards of 1000
    // and 500 coins give a single shower of 1500. The sum is 64 bits wide and cut to INT32_MAX at
    // the end, since adding large counts as int could overflow.
    long long coins = 0;
    for (size_t i = 0; i < items_.size(); ++i)
    {
        if (items_[i] == GameItem::Coins)
        {
            coins += counts_[i];
            continue;
        }
        const eng::Vec2 from = cells_[i]->parent() ? cells_[i]->parent()->toWorld(cells_[i]->position()) : eng::Vec2{};
        GameItemStore::flyPaidItemEffect(items_[i], host, from, target, counts_[i], 0.6f, false);
        playSound("twostoryOnto_com_persistence");
    }
    if (coins > 0)
        NodeCoins::showPaidEffect(host, {640, 360}, target, int(std::min<long long>(coins, INT32_MAX)), &heldCoins_);
}

namespace
{
struct WaitingPopup
{
    int popup = 0;
    bool (*waiting)() = nullptr;
};

WaitingPopup& waitingPopup()
{
    // Built on first use, so a registration made during static initialisation already finds it. It
    // holds one popup; a later registration replaces the earlier one.
    static WaitingPopup registered;
    return registered;
}

bool popupWaits()
{
    return waitingPopup().waiting != nullptr && waitingPopup().waiting();
}
} // namespace

void LayerGiftReward::registerWaitingPopup(int popup, bool (*waiting)())
{
    waitingPopup() = {popup, waiting};
}

void LayerGiftReward::closeStepA()
{
    // Cleared on both paths, before the next popup or the map's chain is started.
    NodeLevelQuest::willReward = false;
    // A popup waiting to open (the adventure pass) goes first; it runs the map's chain when it
    // closes.
    if (popupWaits())
        MapScene::showStartPopup(waitingPopup().popup);
    else
        eng::Notifications::instance().post("check_show_layer");
}

void LayerGiftReward::closeStepB()
{
    // The map scene may be gone by now, and its icons are left as they are while a popup still
    // waits.
    if (MapScene::instance && !popupWaits())
        MapScene::instance->layoutBottomIcons();
}
