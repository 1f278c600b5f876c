#pragma once
// The panda maze's out-of-lives popup: revive the panda (five lives for 5, 15 or 30 tickets by
// floor; the shop opens when the tickets fall short) or give up the run (the collected rewards
// are lost and a new run starts on the next board).

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
} // namespace eng::ui

class LayerPandaMazeRevive : public eng::Node
{
public:
    /// String-table entry naming the popup in the maze's parent.
    static constexpr int kNameEntry = 2145;
    static constexpr const char* kRootName = "PandaMazeReviveRoot";
    static constexpr int kTagGiveUp = 0;
    static constexpr int kTagRevive = 1;
    static constexpr int kReviveLives = 5;

    /// The tickets a revive costs on a floor: 5, 15, then 30.
    static int reviveCost(int floor);

    static LayerPandaMazeRevive* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeRevive"; }

    /// The ticket label: "X" and the maze's tickets.
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// Ends the run: the run reset, then the maze leaves its board; the popup goes.
    void giveUp();

    eng::ui::Button* reviveButton() const { return revive_; }
    eng::ui::Text* ticketLabel() const { return tickets_; }
    int cost() const { return cost_; }
    /// The reward row shown (for n collected rewards), null when none is.
    eng::Node* shownRow() const { return shownRow_; }

private:
    void revive();

    MazePopupParts parts_;
    eng::ui::Button* giveUp_ = nullptr;
    eng::ui::Button* revive_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::Node* shownRow_ = nullptr;
    int cost_ = 5;
    bool done_ = false;
};
