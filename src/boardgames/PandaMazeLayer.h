#pragma once
// The panda maze (event type 20, nine days): tickets won on the card table buy runs through up
// to three floors of a 7 x 10 board that a panda walks, one life per hop, collecting rewards into
// six slots that the floor-cleared popup pays out.
//
// The statics are the event's model: the 98-entry list "panda_maze_config" (the table below),
// the clock and the ticket arithmetic, usable while no layer is open (the scheduler, the item
// store, the level-won screen and the map reach them). An instance is the maze's full-screen
// layer with its lobby and board views and the panda.
//
//   0 tickets               1 run started            2 layout number 1..5
//   3, 4 panda cell         5 panda pose (NPCMoveType) 6, 7 exit cell (-1: none)
//   8..13 slot items (-1: empty)   14..19 slot counts   20 bought flag    21 guide step 0..10
//   22 lives                23 pumpkin energy        24 floor 0..2     25 pumpkin stash 0..12
//   26 harvest              27 build index 0..30     28..97 cell states, 28 + 10 row + column

#include "src/boardgames/PandaMazeBoard.h"
#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng
{
class Skeleton;
class Sprite;
class TouchListener;
struct Touch;
namespace ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class NodeCoins;

class PandaMazeLayer : public eng::Node
{
public:
    static constexpr int kConfigCount = 98;
    static constexpr int kSlots = 6;
    static constexpr int kWindow = 777600;
    /// String-table entry naming the layer in the main scene.
    static constexpr int kNameEntry = 24;
    static constexpr const char* kRootName = "PandaMazeRoot";

    /// Run cost by layout number 0..8; higher numbers cost 30.
    static constexpr std::array<int, 9> kRunCost = {20, 30, 30, 30, 30, 30, 30, 30, 30};
    /// Harvest the next building part costs, by build index 0..29.
    static constexpr std::array<int, 30> kBuildCost = {20,   40,   70,   100,  130,  160,  190,  240,  290,  340,
                                                       390,  440,  500,  560,  620,  680,  740,  810,  880,  950,
                                                       1020, 1090, 1170, 1250, 1330, 1410, 1530, 1650, 1770, 1890};
    /// The coins a cleared floor adds, by floor 0..2.
    static constexpr std::array<int, 3> kFloorBonus = {2000, 4000, 8000};
    /// Room for 30 layouts of 70 cells; only the first five hold data.
    static const std::array<int, 30 * PandaMazeBoard::kCells> s_blockData;

    // --- model ----------------------------------------------------------------------------------

    /// The end time last read from the scheduler; -1 until read.
    static int endTime;
    /// Pumpkin energy the last cash-out moved into the stash, shown by one flight and cleared.
    static int s_pumpkinStashCount;

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();
    /// The stored entry as it is (0 outside the list).
    static int getConfig(int index);

    /// The new-event reset the scheduler calls: 30 tickets, layout 1, 10 lives, empty slots; the
    /// guide step is kept.
    static void reset();
    /// The new-run reset: empty slots, floor 0, 10 lives, next layout, board cleared; tickets,
    /// guide, energy, stash, harvest and building kept.
    static void resetRun();
    /// The next floor's state: 10 lives, idle pose, floor + 1, next layout, board cleared.
    static void nextFloorState();

    /// Seconds left while the event ends within 777,600 s, else -1.
    static int getSecondsLeft();
    /// The start popup's pacing rule (at most every 900 s; in the last 172,785 s only with a
    /// run's tickets).
    static bool shouldShowPopup();

    static int getTickets();
    static void addTickets(int n);
    /// The layout number (index 2).
    static int index();
    static int getRunCost();
    static bool hasEnoughTickets();
    struct TicketProgress
    {
        int plays = 0;
        int left = 0;
        int cost = 30;
    };
    /// Runs the tickets pay for, the tickets over, and the next run's cost.
    static TicketProgress getTicketProgress();
    static bool isRunStarted();
    static void setRunStarted(int n);

    static MazeCell getPandaCell();
    /// A negative part is stored as -1.
    static void setPandaCell(int row, int column);
    static MazeCell getExitCell();
    static void setExitCell(int row, int column);
    static int getPandaPose();
    static void setPandaPose(int n);
    static int getLives();
    static void addLives(int n);

    /// Slot i's item (-1: empty) and count; 0 for a slot outside 0..5.
    static int getSlotItem(int i);
    static void setSlotItem(int i, int item);
    static int getSlotCount(int i);
    static void addSlotCount(int i, int n);

    static int getFloor();
    static int getPumpkinEnergy();
    static void addPumpkinEnergy(int n);
    static int getPumpkinStash();
    /// Stash + n held to 0..12; any negative n empties it.
    static void addPumpkinStash(int n);
    static int getHarvestCount();
    static void addHarvestCount(int n);
    static int getBuildIndex();
    /// Build index + n; a negative n or result gives 0.
    static void addBuildIndex(int n);
    /// The cost of build index i; 0 outside the table (no part left to build).
    static int getBuildCost(int i);
    /// The harvest pays the next part (never once all 30 are built).
    static bool isBuildReady();
    static bool isBought();
    static void setBought();

    static int getCellState(int row, int column);
    /// v >= 0 sets the cell; v < 0 sets it to 0, and v = -1 clears all 70 cells.
    static void setCellState(int row, int column, int v);
    static int getGuideStep();
    static void setGuideStep(int n);

    // --- layer ----------------------------------------------------------------------------------

    static PandaMazeLayer* create();
    bool init() override;
    ~PandaMazeLayer() override;
    const char* typeName() const override { return "PandaMazeLayer"; }

    /// Builds the floor's board: kinds, start, exit, the first reveal and the cell nodes.
    void buildBoard(bool opening);
    /// Covers, texts and badges from the stored state.
    void updateView();
    void createCellNode(int row, int column);
    void updateHarvestText();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void startRun();
    /// Leaves the board: to the lobby without a run, closing the layer during one.
    void restartBoard();
    void payFloorBonusAndContinue();
    void goToNextFloor();
    /// Puts a reward into the run's slots (written at once) and flies it there.
    void addRunReward(GameItem item, int count, eng::Vec2 from, float scale);
    /// The layer's item flight: it shows an item arriving and grants nothing.
    void flyItem(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale, bool showText,
                 float delay)
    {
        showItemFlight(item, parent, from, to, count, scale, showText, delay);
    }
    /// That flight for any screen of the maze: the icon pops up at `from` after `delay`, then curves
    /// to `to` in 1 s. Whatever it shows was written before it started.
    static void showItemFlight(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale,
                               bool showText, float delay);
    /// A one-shot effect layout on `on`, looping frames 0..frames and gone after frames / 60 s.
    static void playEffect(eng::Node* on, eng::Vec2 position, std::string_view file, int frames);
    void hideGuideHints(float);

    // The board rules, drawn.
    void revealAround(int row, int column, bool apply) { board_.revealAround(row, column, apply); }
    void activateCell(int row, int column, bool landed);
    void giveCellReward(int row, int column);
    void revealPending();
    /// The block card's reveal hands its reward over: granted at the panda's cell.
    void takeCardReward() { giveCellReward(board_.panda().row, board_.panda().column); }

    // The walker.
    bool onTouchBegan(const eng::Touch& touch);
    /// A cell a tap sends the panda towards: shown, no wall, not the panda's own.
    bool isWalkTarget(int row, int column) const;
    /// The named spots of the cells a tap now sends the panda towards (none in the lobby).
    std::vector<const eng::Node*> walkTargets() const;
    void onTouchMoved(const eng::Touch&) {}
    void onTouchEnded(const eng::Touch& touch);
    void setPandaAnimation(NPCMoveType m);
    void checkOutOfLives(float delay);
    void flyLives(int row, int column, int n);
    void updateLivesText();
    int getMoveDirection() const;

    // What tests and the host read.
    const PandaMazeBoard& board() const { return board_; }
    bool isBusy() const { return busy_; }
    bool isOnBoard() const { return onBoard_; }
    MazeCell target() const { return target_; }
    eng::Skeleton* panda() const { return panda_; }
    eng::ui::Text* ticketsText() const { return ticketsText_; }
    eng::Node* slotNode(int i) const { return i >= 0 && i < kSlots ? slots_[size_t(i)] : nullptr; }
    eng::ui::Button* button(int tag) const;
    eng::Node* floorPrizeHolder(int floor) const;
    /// A cell's centre in world space.
    eng::Vec2 cellWorld(int row, int column) const;

private:
    void landPanda();
    void clearFloor(int row, int column);
    void startBlockCard();
    void finishCardReward();
    /// Opens a popup of the maze once under its name in the layer's parent.
    template <class T> T* openOnce(std::string_view name);
    void showRevive(float delay);
    void runStashFlight();

    PandaMazeBoard board_;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::LayoutRoot* lobby_ = nullptr;
    eng::ui::LayoutRoot* boardLayout_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Ptr<eng::ui::Timeline> lobbyTimeline_;
    eng::Ptr<eng::ui::Timeline> boardTimeline_;
    eng::Node* lobbyPanel_ = nullptr;
    eng::Node* boardPanel_ = nullptr;
    eng::Node* boardNode_ = nullptr;
    eng::Node* boardDim_ = nullptr;
    eng::Skeleton* panda_ = nullptr;
    struct CellNodes
    {
        eng::Sprite* cover = nullptr;
        eng::Sprite* flash = nullptr;
        eng::Node* spot = nullptr; // named "cell_<row>_<column>", the cell's tap target
        eng::Ptr<eng::ui::Timeline> timeline;
    };
    std::array<CellNodes, PandaMazeBoard::kCells> cells_{};
    eng::Ptr<eng::ui::Timeline> exitTimeline_;

    std::array<eng::ui::Button*, 9> buttons_{};
    eng::ui::Button* guideTarget_ = nullptr;
    std::array<eng::Node*, 3> hints_{};
    eng::ui::Text* ticketsText_ = nullptr;
    eng::ui::Text* harvestText_ = nullptr;
    eng::ui::Text* energyText_ = nullptr;
    eng::ui::Text* buildText_ = nullptr;
    eng::ui::Text* livesText_ = nullptr;
    eng::ui::Text* floorTitle_ = nullptr;
    eng::ui::Text* runCostText_ = nullptr;
    eng::Node* livesNode_ = nullptr;
    eng::Node* stashBadge_ = nullptr;
    eng::Node* energyBadge_ = nullptr;
    eng::Node* buildBadge_ = nullptr;
    eng::Node* pumpkinEffect_ = nullptr;
    eng::Ptr<eng::ui::Timeline> pumpkinEffectTimeline_;
    std::array<eng::Node*, kSlots> slots_{};
    std::array<int, kSlots> slotItems_{};
    std::array<int, kSlots> slotCounts_{};
    struct FloorMark
    {
        eng::Node* caption = nullptr;
        eng::Node* light = nullptr;
        eng::Node* prize = nullptr;
    };
    std::array<FloorMark, 3> floorMarks_{};
    eng::Node* clearedMark_ = nullptr;
    eng::Ptr<eng::ui::Timeline> clearedTimeline_;
    NodeCoins* coins_ = nullptr;
    eng::Ptr<eng::TouchListener> listener_;

    bool busy_ = true;
    bool runPaid_ = true;
    bool floorPrizeInFlight_ = false;
    bool tutorial_ = false;
    /// The board view is up (a started run or `startRun`); the lobby takes no board touches.
    bool onBoard_ = false;
    int layoutIndex_ = 0;
    int floor_ = 0;
    MazeCell target_;
    int lastDirection_ = 3;
    /// A card block is drawing its reward: the layer stays busy until it is granted.
    bool cardPending_ = false;
};
