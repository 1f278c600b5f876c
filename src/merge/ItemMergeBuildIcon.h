#pragma once
// The first build mode's ready list, items on the board or in the storage that the current
// building still needs (board first, then storage, each item once), and the build icon of the
// merge screen: its progress, the last ready item arriving when the list changes, and its tap
// that opens the build page.

#include "src/merge/MergeItemData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng
{
class Sprite;
}

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeBuildIcon : public eng::Node
{
public:
    static constexpr const char* kNodeName = "ItemMergeBuildIcon";
    static constexpr const char* kFinishNotification = "merge_build_item_finish";

    /// The ready list in the order the items were found.
    static std::vector<MergeItemData> finishedItems;
    /// How often each ready item was added since the last clear.
    static std::map<MergeItemData, int> finishItemsCounts;
    // Second build mode (season 1): the ready items that serve a plain task or an upgrade's
    // requirement, the task pictures shown so far, and the building of the last upgrade task
    // that ready items can serve (-1: none).
    static std::set<MergeItemData> canBuildItems;
    static std::set<MergeItemData> canUpgradeItems;
    static std::set<std::string> finishItemNames;
    static int updateIndex;

    static void clearReadyItems();
    /// Rebuilds the list from the board's saved cells and the storage; posts
    /// "merge_build_item_finish" when its length changed (in season 1 always, after sorting the
    /// items into the task candidates).
    static void refreshReadyItems();
    /// Season 0: keeps the item when the current building needs it and it is not listed yet.
    /// Season 1: keeps every item, duplicates included.
    static void addReadyItem(int type, int level);
    static void collectSecondModeCandidates();
    /// Drops the item from the list; posts "merge_build_item_finish" when it was there.
    static void removeReadyItem(int type, int level);
    static int getReadyCount(int type, int level);
    static bool hasReadyCount(int type, int level, int n);
    /// "/icon1/" .. "/icon5/" by kind (kind 0 and any other the first), name, ".png".
    static std::string getIconPath(int kind, const std::string& name);

    static ItemMergeBuildIcon* create();
    ~ItemMergeBuildIcon() override;
    bool init() override;
    const char* typeName() const override { return "ItemMergeBuildIcon"; }

    void setNodes(eng::Node* iconNode, eng::Node* shell);
    void updateView();
    void onBuildItemFinish();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The tap: the build page of the current building opens on the shell.
    void openBuild();
    eng::ui::Button* button() const { return button_; }

    eng::ui::Text* progressText() const { return progress_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    void animateReadyItems();
    void animateReadyTasks();
    /// The icon's arrival of a ready picture (or its switch when one shows already), then the
    /// build guide's step.
    void animateArrival(const std::string& frame);

    eng::Ptr<eng::Node> iconNode_;
    eng::Node* shell_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* progress_ = nullptr;
    eng::Sprite* thumbnail_ = nullptr;
    eng::Sprite* readySprite_ = nullptr;
    eng::ui::Button* button_ = nullptr;
};
