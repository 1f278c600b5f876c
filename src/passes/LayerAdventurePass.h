#pragma once
// The adventure pass, timed event 25: three tasks at a time fed by the card table, task points
// filling ten reward tiers with a free and a VIP track, a second stage with bonus chests, all
// drawn afresh every ten hours. The statics are the model over the 42-slot star-joined list
// "adventure_pass_config" and "refresh_run_endtime"; an instance is the full-screen pass layer.

#include "src/cardgame/LevelTaskReports.h"
#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class ScrollPanel;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAdventurePass : public eng::Node
{
public:
    static constexpr int kConfigCount = 42;
    static constexpr int kKinds = 13;
    static constexpr int kSlots = 3;
    static constexpr int kTiers = 10;
    static constexpr int kWindow = 345600;
    static constexpr int kTaskSeconds = 36000;
    static constexpr const char* kConfigKey = "adventure_pass_config";
    static constexpr const char* kRefreshKey = "refresh_run_endtime";
    static constexpr const char* kTextFile = "hit_adventure_pass.csv";
    /// String-table entries of the names the layer and its popups are added under.
    static constexpr int kNodeNameEntry = 35;
    static constexpr int kBuyNodeNameEntry = 580;
    static constexpr int kRewardsNodeNameEntry = 5800;
    static constexpr const char* kRootName = "AdventurePassRoot";

    // --- tables ----------------------------------------------------------------------------------

    /// Targets and points by kind * 3 + level (0 for a level the kind does not have).
    static const std::array<int, 39> itemData;
    static const std::array<int, 39> itemDataRewards;
    /// Levels per kind.
    static const std::array<int, kKinds> itemDataLevels;
    /// The line-wrap parameter of task texts 13..43.
    static const std::array<int, 31> itemDataTextWrap;
    /// Points from tier count t to t + 1: entry [stage index * 11 + t].
    static const std::array<int, 22> itemDataTotalCollectCount;
    static const std::array<int, kTiers> normalRewards_1, normalRewardsCount_1;
    static const std::array<int, kTiers> normalRewards_2, normalRewardsCount_2;
    /// The VIP track; counts are multiplied by the stage.
    static const std::array<int, kTiers> vipRewards, vipRewardsCount;
    /// What the buy popup shows; counts doubled in stage 2.
    static const std::array<int, 7> vipBuyRewards, vipBuyRewardsCount;
    /// The prizes of a bonus chest: 15000 coins for the first, 2 of the others.
    static const std::array<int, 4> bonusRewards;
    static const std::array<const char*, kKinds> taskIcons;

    // --- event pattern ---------------------------------------------------------------------------

    /// The end time the scheduler gave the running event.
    static int endTime;
    /// Cache of "refresh_run_endtime"; -1 until read.
    static int endRefreshTime;
    /// Per slot, the step the open layer animates.
    static std::array<int, kSlots> tempAddCount_2;

    /// Seconds left while the event runs within 345600 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the scheduler calls: the defaults, the guide step kept; no task draw.
    static void reset();
    /// Every slot but the guide step to its default: stage 1, tier 1, tasks 0, 1, 2 at level 0.
    static void resetProgress();
    /// A slot holds the kind.
    static bool isActiveTask(AdventurePassType kind);
    /// Pending progress of n for every slot of the kind (committed by the map icon).
    static void addTaskProgress(AdventurePassType kind, int n);
    /// Drops the pending progress (a lost level).
    static void clearTaskProgress();
    /// The card table's report: n of the kind, while the pass runs and the kind is a task.
    static void reportTask(AdventurePassType kind, int n = 1);
    /// A played table card of suit 0..3: its suit's kind and its colour's kind.
    static void reportSuitPlayed(int suit);

    // --- slots -----------------------------------------------------------------------------------

    static void setBuy(int v);
    static void setVipIndex(int v);
    static int getGuideStep();
    static void setGuideStep(int v);
    static int getTicketCount();
    static void addTickets(int n);
    /// 2 in stage 2; any other stored stage reads as 1.
    static int getStage();
    static int stageIndex() { return getStage() - 1; }
    static void nextStage();
    static int getTierCount();
    static void setTierCount(int v);
    static bool isBought();
    static int getVipIndex();
    static bool hasVip() { return getVipIndex() != 0; }
    static int getBankedPoints();
    static int getBarPoints();
    static void setBarPoints(int v);
    static int getBonusChests();
    static bool isStageOneFinished();
    static int getTaskKind(int s);
    static void setTaskKind(int s, int v);
    static int getTaskCount(int s);
    static void setTaskCount(int s, int v);
    static int getTaskShownCount(int s);
    static void setTaskShownCount(int s, int v);
    static bool isFreeClaimed(int i);
    static void setFreeClaimed(int i, int v);
    static bool isVipClaimed(int i);
    static void setVipClaimed(int i, int v);

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list and the refresh time, so the next access reads the store.
    static void unloadConfig();

    // --- derived ---------------------------------------------------------------------------------

    /// 0 for a kind outside 0..12 or a level outside its kind's count.
    static int getTaskTarget(int s);
    static int getTaskPoints(int s);
    static int getTaskTextIndex(int s);
    static std::string getTaskIcon(int s);
    static GameItem getFreeRewardItem(int i);
    static int getFreeRewardCount(int i);
    static GameItem getVipRewardItem(int i);
    static int getVipRewardCount(int i);
    /// Points from the current tier to the next.
    static int getTierThreshold();
    /// The tier count is below 1 or i below it.
    static bool isTierUnlocked(int i);
    /// Unclaimed unlocked free tiers, with VIP the VIP ones and the waiting chests.
    static int getClaimableCount();
    static int getRefreshSecondsLeft();
    static std::string getTierPicture(bool b);

    // --- operations ------------------------------------------------------------------------------

    /// A kind for the slot, not held by the other two.
    static int drawTaskKind(int slot);
    /// New tasks for all three slots and every point, tier and claim back to its default.
    static void redrawPassTasks();
    /// A new task in the slot; its counts and pending progress cleared.
    static void redrawTask(int slot);
    static void clearTaskCounts(int slot);
    /// Slot 6 turned into tiers without animation: never past tier 10, no chests.
    static void convertTierPoints();
    /// One step of the tier bar: from..to points over the threshold at the tier count shown.
    struct TierStep
    {
        int tierCount = 1;
        int from = 0;
        int to = 0;
        int threshold = 0;
        bool reached = false;
    };
    /// A finished task's points banked and turned into tiers (bonus chests beyond tier 10 of
    /// stage 2) in one store write; the steps the bar shows. Empty when stage 1 is finished.
    static std::vector<TierStep> bankTaskPoints(int points);
    /// Stage 2 once all twenty rewards of stage 1 are claimed. True when the stage changed.
    static bool checkStageComplete();
    /// Marks every unlocked unclaimed tier (with VIP both tracks) claimed: the sums by item.
    static std::map<int, int> claimAllTiers();
    /// Marks one free or VIP tier claimed: false when it is claimed, not reached or (VIP) not bought.
    static bool claimTier(int i, bool vip);
    /// One chest taken (slot 8 - 1) and its prize; None when no chest waits.
    static Item openBonusChest();

    // --- screen ----------------------------------------------------------------------------------

    static LayerAdventurePass* create();
    bool init() override;
    ~LayerAdventurePass() override;
    const char* typeName() const override { return "LayerAdventurePass"; }

    void onTick(float dt);
    void refreshView();
    void updateButtons();
    void showTaskSlot(int slot);
    void addPassTaskProgress(int slot);
    void addTierPoints(int points);
    void showGuideStep();
    void openRewardsPopup(int mode);
    void updateBonusChestView();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    struct TaskRow
    {
        eng::Node* node = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::Node* icon = nullptr;
        eng::ui::Text* text = nullptr;
        eng::ui::ProgressBar* bar = nullptr;
        eng::ui::Text* count = nullptr;
        eng::ui::Text* points = nullptr;
        eng::Node* reward = nullptr;
    };
    struct TierColumn
    {
        eng::Node* node = nullptr;
        eng::ui::Button* free = nullptr;
        eng::ui::Button* vip = nullptr;
        eng::Ptr<eng::ui::Timeline> freeTimeline;
        eng::Ptr<eng::ui::Timeline> vipTimeline;
        eng::Node* pictureA = nullptr;
        eng::Node* pictureB = nullptr;
    };

    eng::ui::LayoutRoot* root() const { return root_; }
    const TaskRow& taskRow(int s) const { return rows_[size_t(s)]; }
    const TierColumn& tier(int i) const { return tiers_[size_t(i)]; }
    eng::ui::ProgressBar* tierBar() const { return tierBar_; }
    eng::ui::Text* tierLabel() const { return tierLabel_; }
    eng::ui::Button* button(int tag) const;
    bool isAnimating() const { return animate_; }
    bool isBusy() const { return busy_; }
    int viewFlag() const { return view_; }

private:
    void applyView();
    /// The tier columns' rewards for the current stage.
    void buildTierRewards();
    void claimTierTapped(int i, bool vip, eng::ui::Button* tapped);
    void completeTask(int slot);
    void playTierSteps();
    void tierStepsDone();
    void openBuyPopup();
    void close();
    void claimAllTapped(bool withVip);
    void bonusChestTapped();
    void startTaskAnimations();
    eng::ui::Button* wire(eng::Node* parent, int entry, int tag);
    /// Which widgets each label shows with (all of them shown, or none named: always).
    void giveLabelsTheirWidgets();

    static constexpr size_t kLabels = 14;
    struct Label
    {
        eng::ui::Text* text = nullptr;
        std::vector<eng::Node*> shownWith;
    };

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<TaskRow, kSlots> rows_{};
    std::array<TierColumn, kTiers> tiers_{};
    std::map<int, std::vector<eng::ui::Button*>> buttons_;
    eng::ui::ProgressBar* tierBar_ = nullptr;
    eng::ui::ProgressBar* overallBar_ = nullptr;
    eng::ui::Text* tierLabel_ = nullptr;
    eng::ui::Text* tierNumber_ = nullptr;
    eng::ui::Text* eventCountdown_ = nullptr;
    eng::ui::Text* refreshCountdown_ = nullptr;
    eng::ui::ScrollPanel* tierScroll_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* stage1Decor_ = nullptr;
    eng::Node* stage2Decor_ = nullptr;
    eng::Node* stage2Badge_ = nullptr;
    eng::Node* view1Group_ = nullptr;
    eng::Node* view0Group_ = nullptr;
    eng::Node* vipPanel_ = nullptr;
    eng::Node* buyMarks_ = nullptr;
    eng::Node* vipMarks_ = nullptr;
    eng::Node* freeDot_ = nullptr;
    eng::Node* vipDot_ = nullptr;
    eng::Node* taskPanel_ = nullptr;
    eng::Node* chestCounter_ = nullptr;
    eng::ui::Text* chestCount_ = nullptr;
    eng::Node* emptyChest_ = nullptr;
    eng::Ptr<eng::ui::Timeline> chestTimeline_;
    std::array<Label, kLabels> labels_{};

    int stageIndex_ = 0;
    int tierCount_ = 1;
    bool stageOneFinished_ = false;
    int shownTotal_ = 0;
    int view_ = 1;
    bool animate_ = false;
    bool busy_ = false;
    bool closing_ = false;
    int pendingTierPoints_ = 0;
    std::vector<TierStep> tierSteps_;
    std::array<bool, kSlots> completed_{};
    int pendingAnimations_ = 0;
    bool freeRedDot_ = false;
    bool vipRedDot_ = false;
    /// Coins of tier claims paid at the tap, shown on the counters as their flight lands.
    HeldCoins heldCoins_;
};
