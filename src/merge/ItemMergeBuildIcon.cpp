/*
 * Keeps the list of items ready for building and shows it on an icon that opens the build layer
 * when touched. The lists are static and outlive any one icon; refreshReadyItems empties and
 * refills them, then posts a notification that the icon answers by animating. Season 1 uses a
 * second mode, in which ready items are matched against a list of tasks and counted per copy,
 * while the other mode keeps one entry for each item the current building needs.
 */
#include "src/merge/ItemMergeBuildIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>

using merge_ui::at;

// In order of arrival; animateReadyItems shows the picture of the last entry.
std::vector<MergeItemData> ItemMergeBuildIcon::finishedItems;
std::map<MergeItemData, int> ItemMergeBuildIcon::finishItemsCounts;
std::set<MergeItemData> ItemMergeBuildIcon::canBuildItems;
std::set<MergeItemData> ItemMergeBuildIcon::canUpgradeItems;
// The task pictures found by the previous pass of animateReadyTasks, kept to tell new ones from
// those already shown.
std::set<std::string> ItemMergeBuildIcon::finishItemNames;
// Taken from the last upgrade task found ready, or -1 when there is none.
int ItemMergeBuildIcon::updateIndex = -1;

namespace
{
bool secondMode()
{
    return MergeConfig::season() == 1;
}

/// An upgrade task's picture name: T0_L0aT1_L1_C1_T2_L2_C2.
std::string upgradeTaskName(const MergeBuildTask& task)
{
    // Entries 1_2, 3_4 with count 5 and 6_7 with count 8 give "1_2a3_4_5_6_7_8". The count of the
    // first entry is not part of the name, and the task must have three entries.
    const auto two = [](const MergeItemIndexData& r) { return std::to_string(r.a) + "_" + std::to_string(r.b); };
    return two(task[0]) + "a" + two(task[1]) + "_" + std::to_string(task[1].c) + "_" + two(task[2]) + "_" +
           std::to_string(task[2].c);
}
} // namespace

// finishItemNames is left alone, so a refresh that finds the same tasks ready does not play their
// arrival again.
void ItemMergeBuildIcon::clearReadyItems()
{
    finishedItems.clear();
    finishItemsCounts.clear();
    canBuildItems.clear();
    canUpgradeItems.clear();
}

// A task of one entry is a build and a task of three an upgrade, whose last two entries are the
// items it uses. One matching item is enough to make a candidate here; whether the counts suffice
// is tested in animateReadyTasks.
void ItemMergeBuildIcon::collectSecondModeCandidates()
{
    canBuildItems.clear();
    canUpgradeItems.clear();
    const std::vector<MergeBuildTask> tasks = LayerMergeBuildV2::readTaskItemData();
    for (const MergeItemData& item : finishedItems)
        for (const MergeBuildTask& task : tasks)
        {
            if (task.size() == 1 && MergeItemData{task[0].a, task[0].b} == item)
                canBuildItems.insert(item);
            else if (task.size() == 3 &&
                     (MergeItemData{task[1].a, task[1].b} == item || MergeItemData{task[2].a, task[2].b} == item))
                canUpgradeItems.insert(item);
        }
}

void ItemMergeBuildIcon::refreshReadyItems()
{
    const size_t before = finishedItems.size();
    // Emptying comes first because the second mode adds without looking for duplicates, so a
    // refill on top of the old lists would count items twice.
    clearReadyItems();
    LayerMergeBoard::reportSavedItemsToBuild();
    LayerMergeStorage::offerItemsToBuild();
    // Runs after both the board and the storage have reported, since it reads the finished list.
    if (secondMode())
        collectSecondModeCandidates();
    // Outside the second mode the notification goes out only when the number of entries changed,
    // for example from 2 to 3.
    if (secondMode() || finishedItems.size() != before)
        eng::Notifications::instance().post(kFinishNotification);
}

// Posts nothing itself, so a batch of additions can end in one notification from
// refreshReadyItems.
void ItemMergeBuildIcon::addReadyItem(int type, int level)
{
    const MergeItemData item{type, level};
    if (!secondMode())
    {
        if (!LayerMergeBuild::isNeededByCurrentBuilding(type, level))
            return;
        if (std::find(finishedItems.begin(), finishedItems.end(), item) != finishedItems.end())
            return;
    }
    finishedItems.push_back(item);
    ++finishItemsCounts[item];
}

void ItemMergeBuildIcon::removeReadyItem(int type, int level)
{
    const MergeItemData item{type, level};
    const auto it = std::find(finishedItems.begin(), finishedItems.end(), item);
    if (it == finishedItems.end())
        return;
    int& count = finishItemsCounts[item];
    if (count > 1)
        --count;
    else
    {
        finishedItems.erase(it);
        finishItemsCounts.erase(item);
    }
    eng::Notifications::instance().post(kFinishNotification);
}

int ItemMergeBuildIcon::getReadyCount(int type, int level)
{
    // find is used because operator[] would insert a zero entry for each item asked about.
    const auto it = finishItemsCounts.find({type, level});
    return it == finishItemsCounts.end() ? 0 : it->second;
}

bool ItemMergeBuildIcon::hasReadyCount(int type, int level, int n)
{
    return getReadyCount(type, level) >= n;
}

std::string ItemMergeBuildIcon::getIconPath(int kind, const std::string& name)
{
    // Kinds 1 to 4 map to folders 2 to 5 and any other kind to folder 1: kind 3 with name "7_2"
    // gives "/icon4/7_2.png".
    const int folder = kind >= 1 && kind <= 4 ? kind + 1 : 1;
    return "/icon" + std::to_string(folder) + "/" + name + ".png";
}

ItemMergeBuildIcon* ItemMergeBuildIcon::create()
{
    return eng::makeObject<ItemMergeBuildIcon>();
}

bool ItemMergeBuildIcon::init()
{
    updateIndex = -1;
    return Node::init();
}

ItemMergeBuildIcon::~ItemMergeBuildIcon()
{
    // The observer's callback holds a bare this, so it must be gone before the icon is.
    eng::Notifications::instance().removeAllObservers(this);
}

void ItemMergeBuildIcon::setNodes(eng::Node* iconNode, eng::Node* shell)
{
    iconNode_ = iconNode;
    shell_ = shell;
    if (iconNode != nullptr)
    {
        iconNode->setLocalZ(10);
        timeline_ = playNodeTimeline(iconNode, getTableString(6560), 0, 0, false);
        // Frame 0 is the resting state with no item on show; animateArrival tests for it to choose
        // its clip.
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
    }
    if (shell != nullptr && parent() == nullptr)
        shell->addChild(this, 0, kNodeName);
    eng::Node* progressPanel = at<eng::Node>(iconNode, 1861);
    progress_ = eng::ui::child<eng::ui::Text>(at<eng::Node>(progressPanel, 6563), "Text");
    thumbnail_ = at<eng::Sprite>(progressPanel, 6564);
    eng::Node* readyPanel = at<eng::Node>(iconNode, 6562);
    readySprite_ = at<eng::Sprite>(readyPanel, 641);
    LangText::setLangStringById(at<eng::ui::Text>(readyPanel, 4395), 425);
    button_ = at<eng::ui::Button>(iconNode, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Drops what an earlier icon left in the static lists before the first view is drawn.
    clearReadyItems();
    updateView();
    eng::Notifications::instance().addObserver(this, kFinishNotification, [this] { onBuildItemFinish(); });
}

void ItemMergeBuildIcon::updateView()
{
    const bool second = secondMode();
    if (progress_ != nullptr)
        progress_->setText(second ? std::to_string(LayerMergeBuildV2::getBuiltCount()) + "/" +
                                        std::to_string(LayerMergeBuildV2::getRequiredCount())
                                  : std::to_string(LayerMergeBuild::getDeliveredCount()) + "/" +
                                        std::to_string(LayerMergeBuild::getRequiredCount()));
    if (finishedItems.empty() && timeline_)
        timeline_->gotoFrameAndPause(0);
    const int b = second ? LayerMergeBuildV2::index() : getUserInt("merge_build_index", 0);
    // An index outside 0 to 4 leaves the thumbnail as it was.
    if (thumbnail_ != nullptr && b >= 0 && b <= 4)
        thumbnail_->setFrame((second ? "configuration/undersea/thumbnail" : "runtime/undersea/thumbnail") +
                             std::to_string(b) + ".png");
}

void ItemMergeBuildIcon::onBuildItemFinish()
{
    if (secondMode())
        animateReadyTasks();
    else
        animateReadyItems();
}

void ItemMergeBuildIcon::animateReadyTasks()
{
    updateIndex = -1;
    // Every picture of a task that the ready items can serve (an item may serve several tasks).
    std::set<std::string> names;
    for (const MergeBuildTask& task : LayerMergeBuildV2::readTaskItemData())
    {
        if (task.size() == 1 && hasReadyCount(task[0].a, task[0].b, 1))
            names.insert(getIconPath(task[0].d, std::to_string(task[0].a) + "_" + std::to_string(task[0].b)));
        else if (task.size() == 3 && hasReadyCount(task[1].a, task[1].b, task[1].c) &&
                 hasReadyCount(task[2].a, task[2].b, task[2].c))
        {
            names.insert(getIconPath(task[0].d, upgradeTaskName(task)));
            // With several upgrades ready, the last one in task order wins.
            updateIndex = task[0].d;
        }
    }
    if (names.empty())
    {
        finishItemNames.clear();
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
        updateView();
        return;
    }
    std::string first = *names.begin();
    // Picks the first picture not shown before. If all are known, the first in sort order stays.
    for (const std::string& name : names)
        if (!finishItemNames.contains(name))
        {
            first = name;
            break;
        }
    // Only a growing set plays the arrival, and then at least one name must be new. Going from {A,
    // B} to {A, C} keeps the size at 2, so C appears at once on frame 115, the last of the arrival
    // clip.
    if (names.size() > finishItemNames.size())
        animateArrival(first);
    else
    {
        if (timeline_)
            timeline_->gotoFrameAndPause(115);
        if (readySprite_ != nullptr)
            readySprite_->setFrame(first);
    }
    // Must follow the comparisons above, which need the previous set; names is moved from and not
    // usable afterwards.
    finishItemNames = std::move(names);
    updateView();
}

void ItemMergeBuildIcon::animateReadyItems()
{
    if (finishedItems.empty())
    {
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
        updateView();
        return;
    }
    const MergeItemData last = finishedItems.back();
    animateArrival(NodeMergeItem::getIconPath(last.type, last.level));
    updateView();
}

void ItemMergeBuildIcon::animateArrival(const std::string& frame)
{
    // The delayed callbacks hold this reference, so the icon stays alive until they have run or
    // been dropped. They copy frame as well, because the caller's string may be gone by then.
    eng::Ptr<ItemMergeBuildIcon> self(this);
    if (timeline_ && timeline_->currentFrame() != 0)
    {
        // A picture is already on show, so the replacement clip runs and the new picture is set
        // partway through it, not at the start.
        timeline_->play(116, 230, false);
        runAfterDelay(
            this,
            [self, frame]
            {
                if (self->readySprite_ != nullptr)
                    self->readySprite_->setFrame(frame);
            },
            0.7333f);
    }
    else
    {
        if (readySprite_ != nullptr)
            readySprite_->setFrame(frame);
        if (timeline_)
            timeline_->play(0, 115, false);
    }
    // The guide is offered after either clip. The layer and the icon's parent are looked up when
    // the delay ends, as both may have changed by then.
    runAfterDelay(
        this,
        [self]
        {
            eng::Node* target = self->iconNode_ ? self->iconNode_->parent() : nullptr;
            if (TutorialGuideLayer::instance != nullptr && target != nullptr)
                TutorialGuideLayer::instance->tryShowMergeBuildGuide0(target);
        },
        1.9167f);
}

void ItemMergeBuildIcon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    openBuild();
}

void ItemMergeBuildIcon::openBuild()
{
    if (secondMode())
    {
        LayerMergeBuildV2::openOn(shell_);
        return;
    }
    // Selects the current building before the layer is created, replacing any selection left from
    // before.
    LayerMergeBuild::setSelectIndex(LayerMergeBuild::index());
    farm_popup::addOnce(shell_, LayerMergeBuild::create(), 0, getTableString(LayerMergeBuild::kNameEntry));
}
