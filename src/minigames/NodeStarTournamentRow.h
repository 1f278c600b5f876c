#pragma once
// One row of the star tournament's leaderboard: its place, name, prize and stars, highlighted on
// the player's own row. The pinned row is one of these on the player's rank.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
}

class NodeStarTournamentRow : public eng::Node
{
public:
    static NodeStarTournamentRow* create();
    const char* typeName() const override { return "NodeStarTournamentRow"; }

    /// Joins parent, keeps the row index and the row's layout node, holds the row layout's
    /// timeline at frame 0 and finds its texts, then shows the row.
    void setNodes(eng::Node* layoutNode, eng::Node* parent, int row);
    void updateView();

    int row() const { return row_; }
    eng::ui::Text* place() const { return place_; }
    eng::ui::Text* name() const { return name_; }
    eng::Node* prizeGroup() const { return prizeGroup_; }
    eng::ui::Text* prize() const { return prize_; }
    eng::ui::Text* stars() const { return stars_; }
    eng::Node* highlight() const { return highlight_; }

    static constexpr int kRowLayoutEntry = 3083;

private:
    int row_ = 0;
    eng::Node* layout_ = nullptr; // its parent or a sibling in the tree; not held
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* place_ = nullptr;
    eng::ui::Text* name_ = nullptr;
    eng::Node* prizeGroup_ = nullptr;
    eng::ui::Text* prize_ = nullptr;
    eng::ui::Text* stars_ = nullptr;
    eng::Node* highlight_ = nullptr;
};
