#pragma once
// The panda maze's out-of-lives popup, in its least form until the shop and revive screens are
// built: its give-up button ends the run (a new run starts on the next board) and sends the maze
// back to its lobby, so a run without lives can always end.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class LayerPandaMazeRevive : public eng::Node
{
public:
    /// String-table entry naming the popup in the maze's parent.
    static constexpr int kNameEntry = 2145;
    static constexpr const char* kGiveUpName = "GiveUp";

    static LayerPandaMazeRevive* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeRevive"; }

    /// Refreshes the ticket label (counted until the popup has one).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// Ends the run: the run reset, then the maze leaves its board; the popup goes.
    void giveUp();
    eng::ui::Button* giveUpButton() const { return giveUp_; }

private:
    eng::ui::Button* giveUp_ = nullptr;
    int updateViewCount_ = 0;
    bool done_ = false;
};
