#pragma once
// The level quest's panel on the map: the suit, progress, time left and reward; flies the points
// won on the card table into the panel, counts them up and pays the reward through the gift
// popup. The rules and the persisted state are LevelQuestData's.

#include "src/core/LevelQuestData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerGiftReward;

class NodeLevelQuest : public eng::Node
{
public:
    static inline int& tempCount = LevelQuestData::tempCount;
    static inline bool& willReward = LevelQuestData::willReward;
    static inline int& longTimeReEnterIndex = LevelQuestData::longTimeReEnterIndex;

    static bool addProgress(int suit, int value) { return LevelQuestData::addProgress(suit, value); }
    static bool isActive() { return LevelQuestData::isActive(); }
    /// The widget has a quest to show (the level quest guide points at it only then).
    static bool GladShow() { return isActive() && LevelQuestData::getTarget() > 0; }
    static int type() { return LevelQuestData::type(); }
    static int getTarget() { return LevelQuestData::getTarget(); }
    static void setTarget(int t) { LevelQuestData::setTarget(t); }
    static int getCurrent() { return LevelQuestData::getCurrent(); }
    static void setCurrent(int c) { LevelQuestData::setCurrent(c); }
    static int getEndTime() { return LevelQuestData::getEndTime(); }
    static GameItem getRewardItem() { return LevelQuestData::getRewardItem(); }
    static int getRewardCount() { return LevelQuestData::getRewardCount(); }
    static int drawNextTarget(bool consume) { return LevelQuestData::drawNextTarget(consume); }

    static NodeLevelQuest* create();
    bool init() override;
    const char* typeName() const override { return "NodeLevelQuest"; }

    /// Builds the panel on parent; `host` receives the gift popup (the map scene).
    void setNodes(eng::Node* parent, eng::Node* host);
    /// A copy of the panel on parent that only shows the quest (the level quest guide): it starts
    /// no quest, counts no points and takes no taps.
    void setUpCopy(eng::Node* parent);
    void updateView();
    /// Starts the next quest and drops the old reward icon.
    void resetQuest();
    /// One step of counting the pending points into the quest; reschedules itself.
    void countUp();
    void onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void openPanel();
    void closePanel();
    bool isOpen() const { return open_; }

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* progressLabel() const { return progress_; }

private:
    void buildPanel(eng::Node* parent);
    void flyPoints();
    void payReward(bool showPopup);
    /// Pays the finished quest and draws the next one in one store batch.
    void payAndReset(bool showPopup);
    LayerGiftReward* giftPopup();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* host_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::ui::Text* time_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    std::array<eng::Node*, 4> suits_{};
    eng::Node* rewardHolder_ = nullptr;
    eng::ui::Text* pending_ = nullptr;
    eng::Node* flyTarget_ = nullptr;
    bool open_ = false;
};
