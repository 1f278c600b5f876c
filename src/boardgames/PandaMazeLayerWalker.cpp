// The panda maze's walker: the tap that picks a cell, the hop, the poses and the lives.

#include "src/boardgames/LayerPandaMazeRevive.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

// One row of the pose table. A walk plays once and then loops its idle pose, and `stored` names
// that idle pose: left_walk is row 0 but saves 8, so a resumed panda stands still instead of
// walking. A death saves its own number.
struct Pose
{
    const char* first;
    bool firstLoops;
    const char* then; // looped after the first, or null
    int stored;
};

// By NPCMoveType 0..11.
constexpr Pose kPoses[12] = {
    {"left_walk", false, "left_idle", 8},  {"right_walk", false, "right_idle", 9}, {"up_walk", false, "up_idle", 10},
    {"down_walk", false, "down_idle", 11}, {"left_die", false, nullptr, 4},        {"right_die", false, nullptr, 5},
    {"up_die", false, nullptr, 6},         {"down_die", false, nullptr, 7},        {"left_idle", true, nullptr, 8},
    {"right_idle", true, nullptr, 9},      {"up_idle", true, nullptr, 10},         {"down_idle", true, nullptr, 11},
};

/// Direction of a hop from one cell to another: a row change with a column change turns sideways.
int directionOf(MazeCell from, MazeCell to)
{
    // The results are the first four rows of kPoses: 0 left, 1 right, 2 up, 3 down. Smaller rows
    // lie higher. From row 3, column 4 a hop to row 2, column 4 gives 2, and one to row 2, column
    // 6 gives 1.
    const int sideways = from.column < to.column ? 1 : 0;
    if (to.row == from.row)
        return sideways;
    if (to.column == from.column)
        return to.row < from.row ? 2 : 3;
    return sideways;
}

} // namespace

bool PandaMazeLayer::onTouchBegan(const eng::Touch& touch)
{
    // The lobby covers the board until a run is under way.
    if (busy_ || getLives() == 0 || !onBoard_)
        return false;
    // Forgets the cell of an earlier touch, so that a tap beside the cells can't end in a hop to
    // an old target.
    target_ = {};
    for (int row = 0; row < PandaMazeBoard::kRows; ++row)
        for (int column = 0; column < PandaMazeBoard::kColumns; ++column)
        {
            const eng::Vec2 c = cellWorld(row, column);
            const eng::Rect box(c.x - 30.6f, c.y - 31.5f, 64.2f, 66.0f);
            if (isWalkTarget(row, column) && box.contains(touch.location))
            {
                target_ = {row, column};
                return true;
            }
        }
    // The touch is claimed even when it hit no cell; target_ is then unset and onTouchEnded does
    // nothing.
    return true;
}

// Any uncovered cell that is no wall and not the panda's own will do. Distance plays no part, so a
// hop may cross the board.
bool PandaMazeLayer::isWalkTarget(int row, int column) const
{
    return MazeCell{row, column} != board_.panda() && board_.state(row, column) != PandaMazeBoard::Covered &&
           !PandaMazeBoard::isWall(board_.kind(row, column));
}

// Offers the same cells a tap would accept, so its tests on lives and onBoard_ must stay in step
// with onTouchBegan.
std::vector<const eng::Node*> PandaMazeLayer::walkTargets() const
{
    std::vector<const eng::Node*> out;
    if (getLives() == 0 || !onBoard_)
        return out;
    for (int row = 0; row < PandaMazeBoard::kRows; ++row)
        for (int column = 0; column < PandaMazeBoard::kColumns; ++column)
            if (const eng::Node* spot = cells_[size_t(row * PandaMazeBoard::kColumns + column)].spot;
                spot != nullptr && isWalkTarget(row, column))
                out.push_back(spot);
    return out;
}

int PandaMazeLayer::getMoveDirection() const
{
    return directionOf(board_.panda(), target_);
}

void PandaMazeLayer::onTouchEnded(const eng::Touch&)
{
    if (busy_ || getLives() == 0 || !target_.isSet() || !panda_)
        return;
    const MazeCell from = board_.panda();
    playEffect(boardNode_, PandaMazeBoard::cellCentre(from.row, from.column), "shape/reach/url_sheep.csb", 50);
    // Must be worked out before board_.setPanda and the reset of target_ below, because
    // getMoveDirection compares those two cells.
    const int direction = getMoveDirection();
    const MazeCell to = target_;
    {
        // The hop's cost and where it lands are written together, so a run resumed after the
        // app ended mid-hop has the panda on the cell its life paid for.
        eng::KeyValueStore::Batch batch;
        addLives(-1);
        // The run is charged with its first hop, not on entering the board. runPaid_ is set after
        // the batch and keeps later hops from paying again.
        if (!runPaid_)
            addTickets(-getRunCost());
        setRunStarted(1);
        setPandaCell(to.row, to.column);
        setExitCell(board_.exit().row, board_.exit().column);
        batch.commit();
    }
    updateLivesText();
    board_.setPanda(to);
    // Refuses further taps until landPanda clears it at the end of the hop.
    busy_ = true;
    lastDirection_ = direction;
    target_ = {};
    if (!runPaid_)
    {
        runPaid_ = true;
        updateView();
    }
    setPandaAnimation(NPCMoveType(direction));
    playSound("twostoryOnto_sho_middle");
    // The jump ends about 0.31 s later, and landPanda then does what the new cell calls for. The
    // model is already on that cell, so the animation decides nothing.
    panda_->runAction(eng::seq(
        eng::delay(0.01f), eng::jumpTo(0.3f, PandaMazeBoard::cellCentre(to.row, to.column) + eng::Vec2{0, 1}, 30, 1),
        eng::callFunc([this] { landPanda(); })));
}

// Relies on onTouchEnded having moved the board's panda before the jump; board_.panda() is the
// landing cell here. The surroundings are revealed before the cell itself acts, and the view is
// refreshed once both have changed the board.
void PandaMazeLayer::landPanda()
{
    busy_ = false;
    const MazeCell at = board_.panda();
    revealAround(at.row, at.column, false);
    activateCell(at.row, at.column, true);
    updateView();
    revealPending();
}

void PandaMazeLayer::setPandaAnimation(NPCMoveType m)
{
    const int n = int(m);
    if (n < 0 || n >= 12)
    {
        // A number outside the table shows the idle pose but leaves the stored pose as it was.
        if (panda_)
            panda_->setAnimation(0, "down_idle", true);
        return;
    }
    const Pose& pose = kPoses[size_t(n)];
    if (panda_)
    {
        panda_->setAnimation(0, pose.first, pose.firstLoops);
        if (pose.then)
            panda_->addAnimation(0, pose.then, true);
    }
    // Saved even without a panda node, so the pose is there when one is built.
    setPandaPose(pose.stored);
}

void PandaMazeLayer::checkOutOfLives(float delay)
{
    // Cheap to call at any time: with lives left it does nothing. Otherwise the death pose starts
    // after `delay` and the revive popup follows one second later.
    if (getLives() != 0)
        return;
    runAction(eng::seq(eng::delay(delay),
                       eng::callFunc(
                           [this]
                           {
                               // Death facing the last move: left 4, right 5, up 6, down 7.
                               setPandaAnimation(NPCMoveType(4 + lastDirection_));
                           }),
                       eng::delay(1.0f), eng::callFunc([this] { showRevive(0.0f); })));
}

void PandaMazeLayer::flyLives(int row, int column, int n)
{
    const eng::Vec2 from = cellWorld(row, column);
    const eng::Vec2 to = (livesText_ ? livesText_->toWorld({}) : eng::Vec2{}) + eng::Vec2{-5, 15};
    flyItem(GameItem::PandaMazeThriller, parent() ? parent() : this, from, to, n, 0.45f, true, 0.0f);
    // The lives count at once, while the label waits for the flight to end. Until then getLives is
    // ahead of what the player sees.
    addLives(n);
    runAction(eng::seq(eng::delay(1.8666668f), eng::callFunc(
                                                   [this]
                                                   {
                                                       if (livesNode_)
                                                           livesNode_->setVisible(true);
                                                       updateLivesText();
                                                   })));
}

void PandaMazeLayer::updateLivesText()
{
    if (livesText_)
        livesText_->setText("X" + std::to_string(getLives()));
}
