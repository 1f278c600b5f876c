#pragma once
// The panda maze's build screen: harvest buys, one at a time, the 30 parts of a building in six
// stages of 4, 4, 5, 5, 6 and 6 parts; a completed stage opens the stage chest chain.
//
// A build is written whole at its tap: the harvest spent, the count raised and, when it completes
// a stage, the stage's rewards (and after the last stage the 120,000 coins and the count back to
// 0 for the next building) in one store batch. The chain's popups only show what was paid, so an
// app ended anywhere in the chain loses nothing and leaves no building stuck at 30.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaMazeBuild : public eng::Node
{
public:
    static constexpr int kNameEntry = 25;
    static constexpr const char* kRootName = "PandaMazeBuildRoot";
    static constexpr int kParts = 30;
    static constexpr int kTagClose = 0;
    static constexpr int kTagBuild = 1;
    static constexpr int kTagHint = 3;
    /// The coins a finished building pays.
    static constexpr int kBuildingCoins = 120000;
    static constexpr std::array<int, 6> kStageStart = {0, 4, 8, 13, 18, 24};
    static constexpr std::array<int, 6> kStageSize = {4, 4, 5, 5, 6, 6};

    /// The build count the screen draws (0..30); kept when the screen closes.
    static int buildIndex;

    static LayerPandaMazeBuild* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeBuild"; }

    void updateView();
    void updateStage();
    /// Animates the part just paid for (`buildIndex` on entry) and advances `buildIndex`.
    void playBuild();
    /// The stage rewards the last stage-completing build paid, for the chain to show.
    static const std::vector<Item>& stageRewards();
    void close();
    void showFinalGuide();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    /// 0..5 when `buildIndex` ends stage 0..5 (4, 8, 13, 18, 24, 30), else -1.
    static int completedStage();
    static int completedStage(int count);
    /// The stage a build count lies in (0..5).
    static int stageOf(int count);
    /// The idle end frame of part i (0..29); 50 outside.
    static int partEndFrame(int i);

    bool isReady() const { return ready_; }
    eng::ui::Button* buildButton() const { return build_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::Node* part(int i) const { return i >= 0 && i < kParts ? parts_[size_t(i)] : nullptr; }
    eng::ui::Text* costText() const { return costText_; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::Text* stageText() const { return stageText_; }
    eng::Node* stagePicture(int s) const { return s >= 0 && s < 6 ? stagePictures_[size_t(s)] : nullptr; }
    eng::ui::Timeline* tipTimeline() const { return tipTimeline_.get(); }
    /// Coins the chain paid that its flights count in on the counters.
    HeldCoins& heldCoins() { return heldCoins_; }

private:
    /// The build of part `buildIndex`, written in one store batch.
    void buy();
    void arrive();
    eng::Vec2 partPosition(int i) const;

    bool ready_ = false;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* container_ = nullptr;
    std::array<eng::Node*, kParts> parts_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kParts> partTimelines_{};
    eng::Node* buildNode_ = nullptr;
    eng::Ptr<eng::ui::Timeline> buildTimeline_;
    eng::ui::Button* build_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* costText_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
    eng::ui::Text* harvestText_ = nullptr;
    std::array<eng::Node*, 6> stagePictures_{};
    eng::ui::Text* stageLabel_ = nullptr;
    eng::ui::Text* stageText_ = nullptr;
    eng::Node* tip_ = nullptr;
    eng::Ptr<eng::ui::Timeline> tipTimeline_;
    eng::ui::Button* hint_ = nullptr;
    eng::Node* hint2_ = nullptr;
    HeldCoins heldCoins_;
};
