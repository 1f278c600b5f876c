#pragma once
// The map's villa collect item: the pieces bought in a house ("furnitureIndex_" + k) against the
// target of the house's collect step ("villaCollectTimes_" + k), as "n/target" and a bar. When an
// animated refresh finds the target reached, the step advances and the collect reward follows.

#include "engine/scene/Node.h"

#include <functional>

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeVillaCollect : public eng::Node
{
public:
    static constexpr int kHouses = 5;
    /// String-table entry of the bar on the item's map node.
    static constexpr int kBarEntry = 1409;
    /// Pieces of each house's one collect step.
    static constexpr int kTargets[kHouses] = {24, 29, 27, 26, 26};

    /// Set when a house of 0..3 was just completed: the villa plays its unlock.
    static bool bShowVillaGift;
    /// Opens the collect reward popup of house k; the villa sets it (its tables hold the rewards).
    static std::function<void(int furniture)> openCollectReward;

    /// The target of a house's collect step: the first step's pieces, -1 for any later step or a
    /// house outside 0..4 (the item hides).
    static int targetOf(int furniture, int step);
    static int progressOf(int furniture);
    /// The stored step; a negative stored value reads 0.
    static int stepOf(int furniture);

    static NodeVillaCollect* create();
    const char* typeName() const override { return "NodeVillaCollect"; }
    void setNodes(eng::Node* parent, int furniture, eng::Node* hud);
    /// Shows progress and target; animated, the bar moves over 0.3 s and a reached target
    /// advances the step.
    void refresh(bool animated);
    /// The villa's collect effect at a point: the progress refreshes, animated, 1.3 s later.
    void collectVillaCom(float x, float y);
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int furniture() const { return furniture_; }
    eng::ui::Text* label() const { return label_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::ui::Button* button() const { return button_; }

private:
    eng::Node* hud_ = nullptr;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    int furniture_ = 0;
};
