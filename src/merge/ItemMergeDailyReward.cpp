/*
 * Decides whether a video chest can be offered and shows or hides its button to match. setNodes
 * binds the layout, then a one-second tick and the chest notification both lead to updateView,
 * which asks isAvailable again each time. The day, the count taken and the start of the wait live
 * in MergeConfig, so the static check works without an instance. A tap passes through onButton to
 * the video offer popup.
 */
#include "src/merge/ItemMergeDailyReward.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardedVideo.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeVideoOffer.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

bool ItemMergeDailyReward::isAvailable()
{
    int taken = MergeConfig::get(EMergeConfig::VideoChestsToday);
    const int today = getDayOfYear();
    const int now = getGameTime();
    // Zero means the wait has never begun. Without this start value the elapsed time would be
    // counted from 0 and the wait would pass at once.
    if (MergeConfig::get(EMergeConfig::VideoChestWaitFrom) == 0)
        MergeConfig::set(EMergeConfig::VideoChestWaitFrom, now);
    // A new day clears the count and restarts the wait, so the first offer of a day also has to
    // wait. The local count was read before this, so it must be cleared along with the slot.
    if (MergeConfig::get(EMergeConfig::VideoChestsDay) != today)
    {
        MergeConfig::set(EMergeConfig::VideoChestsToday, 0);
        MergeConfig::set(EMergeConfig::VideoChestWaitFrom, now);
        MergeConfig::set(EMergeConfig::VideoChestsDay, today);
        taken = 0;
    }
    // Both limits are strict: 9 taken still allows a tenth chest and 10 does not; 20 elapsed
    // seconds are too few and 21 are enough.
    return taken <= kPerDay - 1 && RewardedVideo::isReady &&
           now - MergeConfig::get(EMergeConfig::VideoChestWaitFrom) > kWaitSeconds && ItemMergeChest::count(0) == 0;
}

ItemMergeDailyReward* ItemMergeDailyReward::create()
{
    return eng::makeObject<ItemMergeDailyReward>();
}

ItemMergeDailyReward::~ItemMergeDailyReward()
{
    // The observer's callback captures this, so it must not outlive the node.
    eng::Notifications::instance().removeAllObservers(this);
}

void ItemMergeDailyReward::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    parentNode_ = parent;
    if (root != nullptr)
        playNodeTimeline(root, getTableString(7023), 0, 0, false);
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this);
    eng::ui::Button* button = at<eng::ui::Button>(root, 7024);
    UiTheme::updateButton41Theme(button);
    farm_popup::wire(button, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    if (button != nullptr)
        LangText::setLangString(button->title(), LangText::getString("hit_merge.csv", 63));
    countText_ = at<eng::ui::Text>(root, 1088);
    schedule([this](float) { updateView(); }, 1.0f, "merge_daily_chest_tick");
    eng::Notifications::instance().addObserver(this, "daily_merge_reward_chest_times_change",
                                               [this]
                                               {
                                                   // Restarting the wait first makes the refresh below
                                                   // hide the offer, as 0 elapsed seconds fail the
                                                   // check.
                                                   MergeConfig::set(EMergeConfig::VideoChestWaitFrom, getGameTime());
                                                   updateView();
                                               });
    updateView();
}

void ItemMergeDailyReward::updateView()
{
    if (!root_)
        return;
    bool anyChest = false;
    for (int kind = 0; kind < ItemMergeChest::kKinds; ++kind)
        anyChest = anyChest || ItemMergeChest::count(kind) > 0;
    // isAvailable stands first so that its day rollover runs even while a chest is waiting. It
    // looks at kind 0 only; anyChest extends the condition to the other kinds.
    if (!isAvailable() || anyChest)
    {
        root_->setVisible(false);
        return;
    }
    // Read after isAvailable, so a rollover already shows as 0. The limit is written out in the
    // text and has to follow kPerDay if that changes.
    if (countText_ != nullptr)
        countText_->setText(LangText::getString("hit_merge.csv", 66) + " " +
                            std::to_string(MergeConfig::get(EMergeConfig::VideoChestsToday)) + "/10");
    root_->setVisible(true);
    if (!ItemMergeChest::bUpdate)
    {
        // The flag keeps the one-second tick from posting again and again. It is set before the
        // post, so a listener that leads back here finds it set.
        ItemMergeChest::bUpdate = true;
        eng::Notifications::instance().post(ItemMergeChest::kChangedNotification);
    }
}

void ItemMergeDailyReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    LayerMergeVideoOffer* offer = LayerMergeVideoOffer::create();
    // Only a popup that was really added gets its item set.
    if (farm_popup::addOnce(parentNode_, offer, 0, getTableString(LayerMergeVideoOffer::kNameEntry)))
        offer->setItem(nullptr);
}
