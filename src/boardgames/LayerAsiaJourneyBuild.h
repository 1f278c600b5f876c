#pragma once
// The journey's building board: opened over the journey board when the piece stands on a
// building cell. Each roll sends as many bolts into the building as the face value, one progress
// point each up to 60; the roll that fills it pays the completion coins and, within an hour of
// the piece's arrival, three bonus items.

#include "src/boardgames/AsiaJourneyDicePanels.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng
{
class Sprite;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerAsiaJourneyBuild : public eng::Node
{
public:
    /// The building shown, 0..6; set by whoever opens the board.
    static int buildingIndex;
    /// Bonus rewards, three per building: GameItem values and counts.
    static constexpr std::array<int, 21> rewardItems = {1, 32, 3,  0, 32, 4,  1, 32, 5,  0, 32,
                                                        6, 1,  32, 3, 0,  32, 4, 1,  32, 5};
    static constexpr std::array<int, 21> rewardCounts = {1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1};
    /// Seconds from the completing bolt to the bonus step: 1/3 + 130/60 + 2.5.
    static constexpr float kBonusStepDelay = 1.0f / 3.0f + 130.0f / 60.0f + 2.5f;
    static constexpr const char* kRootName = "AsiaJourneyBuildRoot";

    enum Tag
    {
        kTagClose = 0,
        kTagHelp = 1,
        kTagRoll = 2,
        kTagPlay = 3,
    };

    /// Completion coins: 10,000 for buildings 0..2, 11,000 for the others.
    static int completionCoins(int building) { return building < 3 ? 10000 : 11000; }

    static LayerAsiaJourneyBuild* create();
    bool init() override;
    ~LayerAsiaJourneyBuild() override;
    const char* typeName() const override { return "LayerAsiaJourneyBuild"; }

    void updateView();
    void onDiceChanged();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void playLightning(int bolts);
    /// The bonus step after a completion: the three items while the building's bonus hour runs,
    /// else nothing; true when it paid.
    bool bonusStep();

    // What tests and the host read.
    bool isRolling() const { return rolling_; }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 4 ? buttons_[size_t(tag)] : nullptr; }
    eng::ui::Text* progressText() const { return progressText_; }
    eng::ui::Text* coinText() const { return coinText_; }
    eng::ui::Text* diceText() const { return dice_.diceText; }
    eng::Node* dieNode() const { return dice_.dieNode; }

private:
    void roll();
    void landBolt(int i, int n);
    void complete();
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    asia_journey::DicePanels dice_;
    eng::Node* countdownNode_ = nullptr;
    eng::Node* tint_ = nullptr;
    eng::Sprite* buildingSprite_ = nullptr;
    eng::Node* coinGroup_ = nullptr;
    eng::ui::Text* coinText_ = nullptr;
    eng::Node* progressGroup_ = nullptr;
    eng::ui::ProgressBar* progressBar_ = nullptr;
    eng::Node* progressNode_ = nullptr;
    eng::Node* flash_ = nullptr;
    eng::ui::Text* progressText_ = nullptr;
    std::array<eng::ui::Button*, 4> buttons_{};
    /// The building's progress when the running bolts began.
    int rollStart_ = 0;
    bool rolling_ = false;
    bool completing_ = false;
    bool closing_ = false;
};
