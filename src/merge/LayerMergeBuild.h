#pragma once
// The first build mode: five buildings built one after another from delivered merge items, each
// paying its coins when complete. The progress is "merge_build_index" (the building under
// construction, 0..4), the delivered flags per building ("merge_build_finished0".."4") and
// "merge_build_all" once the last reward is paid. The build page shows one building at a time
// with the ready items that can go into it. The rules live in LayerMergeBuildModel.cpp.

#include "src/merge/MergeItemData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBuild : public eng::Node
{
public:
    static constexpr int kBuildings = 5;
    static constexpr int kMaxItems = 29;
    /// String-table entry naming the build layer in the merge screen.
    static constexpr int kNameEntry = 6806;
    /// String-table entry naming the build reward popup in the merge screen.
    static constexpr int kRewardNameEntry = 6558;
    static constexpr std::array<int, kBuildings> counts = {13, 15, 20, 23, 29};
    static constexpr std::array<int, kBuildings> rewardCoins = {30000, 50000, 100000, 200000, 1000000};
    static const std::array<std::array<MergeItemData, kMaxItems>, kBuildings> buildItems;

    // --- progress ------------------------------------------------------------------------------

    /// The building under construction, "merge_build_index" held to 0..4.
    static int index();
    /// The delivered flags of building i as stored, padded with false to 29.
    static std::vector<bool> readDeliveredFlags(int building);
    /// `finished` = building i's flags.
    static void loadDeliveredFlags(int building);
    /// Sets flag j of building b and stores that building's flags.
    static void markDelivered(int building, int j);
    /// Delivered requirements of the current building.
    static int getDeliveredCount();
    static int getRequiredCount();
    /// Whether the current building still needs the item (level 5 and above only).
    static bool isNeededByCurrentBuilding(int type, int level);
    /// Requirement index of the item in building b, or -1.
    static int requirementIndex(int building, int type, int level);
    /// 8 chains, 10, 12 or 14 while the index is 1, 2 or 3.
    static int getUnlockedChainCount();
    /// The same count for the orders' chains.
    static int getOrderChainCount();
    /// "merge_build_all" and "merge_build_index" 0, "merge_build_finished0".."4" empty.
    static void reset();
    /// The page the next build layer shows, held to 0..4.
    static int clampSelectIndex();
    static void setSelectIndex(int page);

    /// The page shown.
    static int selectIndex;
    /// The delivered flags of the page shown.
    static std::vector<bool> finished;

    // --- the build page ------------------------------------------------------------------------

    static LayerMergeBuild* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBuild"; }
    void updateView();
    void showPage(int page, bool refreshReady);
    void tagBuildingParts();
    void showReadyItems();
    eng::Node* createReadyItemNode(int type, int level);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onTick(float dt);
    /// A ready item's delivery into the current building (the landing of its flight).
    void deliver(int j);

    eng::Node* page(int i) const { return pages_[size_t(i)]; }
    eng::Node* readyRow() const { return readyRow_; }
    eng::Node* completedMark() const { return completed_; }
    eng::ui::Text* progressText() const { return progress_; }
    /// The part node of the shown page for requirement j, or null.
    eng::Node* partNode(int j) const;

private:
    void close(bool back);
    void layoutReadyRow(float seconds);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, kBuildings> pages_{};
    eng::Node* header_ = nullptr;
    eng::ui::Text* reward_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Node* completed_ = nullptr;
    eng::Node* delivery_ = nullptr;
    eng::Node* readyRow_ = nullptr;
    eng::Node* hint_ = nullptr;
    eng::Node* back_ = nullptr;
    eng::Node* previous_ = nullptr;
    eng::Node* next_ = nullptr;
    bool closing_ = false;
};
