#include "src/cardgame/LayerLevelHud.h"

namespace
{
// The streak goals of the bar: a goal is reached every kGoal steps.
constexpr int kGoal = 7;
} // namespace

LayerLevelHud* LayerLevelHud::create()
{
    return eng::makeObject<LayerLevelHud>();
}

bool LayerLevelHud::init()
{
    if (!eng::Node::init())
        return false;
    setName("LayerLevelHud");
    auto button = [this](const char* name)
    {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        node->setVisible(false);
        addChild(node);
        return node;
    };
    undo_ = button("NodeUndoButton");
    addFive_ = button("NodeAddFiveCards");
    quit_ = button("NodeQuitLevelButton");
    return true;
}

void LayerLevelHud::reset()
{
    showUndoButton(false);
    showStockEmptyButtons(false);
    resetStreak();
}

void LayerLevelHud::showUndoButton(bool visible)
{
    undo_->setVisible(visible);
}

bool LayerLevelHud::isUndoButtonShown() const
{
    return undo_->isVisible();
}

void LayerLevelHud::showStockEmptyButtons(bool visible)
{
    addFive_->setVisible(visible);
    quit_->setVisible(visible);
}

bool LayerLevelHud::areStockEmptyButtonsShown() const
{
    return addFive_->isVisible() && quit_->isVisible();
}

void LayerLevelHud::showKeyCount(bool visible, int keys)
{
    keyCountShown_ = visible;
    keys_ = keys;
}

bool LayerLevelHud::advanceStreak(int kind)
{
    ++streakSteps_;
    return kGoal > 5 && streakSteps_ % kGoal == kGoal - 1;
}

void LayerLevelHud::decreaseStreak(int kind)
{
    if (streakSteps_ > 0)
        --streakSteps_;
}
