#pragma once
// The farm map: the main scene's background while the villa is not shown. As far as the rest of
// the game asks it: its build button (which the tutorial points at), the star cost of the next
// build, its guide animation, the farm tutorial step, and whether the farm's factory task is set
// up, which decides whether farm tokens are placed on a level's cards. The map's screen grows here.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class FarmMapLayer : public eng::Node
{
public:
    /// The farm map's settings, a star-joined list under "farm_map_config"; slot 2 is the farm
    /// tutorial step.
    static constexpr int kSettingsCount = 8;
    static constexpr int kGuideStepSlot = 2;
    /// Stars the first build costs while the farm's build list is not in the game.
    static constexpr int kFirstBuildStarCost = 1;

    static FarmMapLayer* create();
    bool init() override;
    const char* typeName() const override { return "FarmMapLayer"; }

    /// True while the farm's factory task is set up; only then do farm tickets count.
    static bool checkFactoryTask();
    /// Star cost of the current build item.
    static int getBuildStarCost();
    static int getGuideStep();
    /// Saved on write.
    static void setGuideStep(int step);

    /// The build button the farm tutorials point at.
    eng::ui::Button* buildButton() const { return buildButton_; }
    /// Makes the guide animation visible.
    void showGuideAnimation();
    eng::Node* guideAnimation() const { return guide_; }

private:
    eng::ui::Button* buildButton_ = nullptr;
    eng::Node* guide_ = nullptr;
};
