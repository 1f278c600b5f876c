#pragma once
// The panda bingo board: one card (stages 1..8) or two (stages 9..12), the draw machine with its
// hold-to-auto-draw button, the row of called balls and the marks. The statics are the rules:
// dealing, the pool of numbers not yet called, the draw, the marks and the line tests. A draw is
// paid, drawn, recorded and marked in one store write; the screen then shows it at its own pace.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaBingoEvent;
class NodeBingoBall;

class LayerBingoMain : public eng::Node
{
public:
    using Card = std::array<int, 25>;
    using Cells = std::array<uint8_t, 25>;

    /// The numbers not called yet this stage, ascending when rebuilt.
    static std::vector<int> s_remainingNumbers;
    static int s_numbersCalled;
    /// Set once the stage's last line has been shown; the event layer picks its hint by it.
    static bool s_isComplete;

    // --- rules ---------------------------------------------------------------------------------
    /// The card's 25 numbers: restored when stored, else dealt and stored (five distinct numbers
    /// from each group of 15, placed at random; the centre and the dropped number give 24).
    static Card dealCard(int card);
    /// The pool from the stored balls: every number 1..75 not called this stage.
    static void rebuildPool();
    /// Takes a random number of the pool; 0 when the pool is empty.
    static int drawBall();
    /// The cell holding number n on the stored card (centre excluded), or -1.
    static int findCell(int card, int n);
    /// Rows 0..4, columns 0..4, the rising and falling diagonals, the corners, in this order; the
    /// cells of every complete pattern are set in highlight. True when one is complete.
    static bool hasLine(int card, Cells* highlight = nullptr);
    static bool isRowComplete(const Cells& covered, int row);
    static bool isColumnComplete(const Cells& covered, int column);
    static bool isRisingDiagonalComplete(const Cells& covered);
    static bool isFallingDiagonalComplete(const Cells& covered);
    static bool isCornersComplete(const Cells& covered);
    /// Marks n on each card in play that holds it and has no line yet (stored); the cells
    /// marked, by card (-1 for none). Sets the stage-complete flag when every card holds a line.
    static std::array<int, 2> markNumber(int n);
    /// Every card in play is dealt and holds a line.
    static bool isStageComplete();

    /// The outcome of one paid draw.
    struct Draw
    {
        int number = 0; // 0: no draw (too few tickets or no number left)
        std::array<int, 2> cells{-1, -1};
        std::array<bool, 2> lined{};
        bool stageComplete = false;
    };
    /// Pays the cost, draws, records the ball and stores its marks in one store batch. Refused
    /// (nothing changes) with too few tickets or with every number called.
    static Draw commitDraw();

    // --- the board -----------------------------------------------------------------------------
    static LayerBingoMain* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoMain"; }
    void update(float dt) override;

    /// The tutorial's tap on step 3: step 4 at the draw button.
    void showGuide();
    /// One draw: the shop when tickets are short, else the paid draw and its animation.
    void onDrawPressed();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onDrawTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The ticket count.
    void refreshTickets();

    int cardCount() const { return cardCount_; }
    const Card& card(int i) const { return cards_[size_t(i)]; }
    const Cells& highlight(int i) const { return highlight_[size_t(i)]; }
    bool isBusy() const { return busy_; }
    bool isAutoDraw() const { return auto_; }
    bool isHolding() const { return hold_; }
    bool isComplete() const { return complete_; }
    /// Ball nodes shown, newest first.
    const std::vector<eng::Ptr<NodeBingoBall>>& balls() const { return balls_; }
    eng::Node* cellNode(int card, int cell) const { return cells_[size_t(card)][size_t(cell)]; }

    static constexpr int kNameEntry = 32;
    static constexpr float kHoldSeconds = 1.4f;
    static constexpr float kBallStep = 57.0f;
    static constexpr int kBallsShown = 10;
    static constexpr const char* kLayout = "panda_bingo/bingo_main.csb";
    static constexpr const char* kRootName = "BingoMainRoot";

private:
    void layOutCard(int card);
    void restoreBalls();
    void setAutoDraw(bool on);
    void showBall(const Draw& draw);
    void onBallArrived(const Draw& draw, NodeBingoBall* ball);
    void showMarks(const Draw& draw, NodeBingoBall* ball);
    void showLine(int card, float after);
    void finishStage(float after);
    void closeBoard();
    void queueAutoDraw(float after);
    LayerPandaBingoEvent* eventLayer() const;

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> machine_;
    eng::Node* ballRow_ = nullptr;
    std::array<eng::Node*, 2> panels_{};
    std::array<eng::Node*, 2> winPanels_{};
    std::array<std::array<eng::Node*, 25>, 2> cells_{};
    std::array<std::array<eng::Node*, 25>, 2> marks_{};
    eng::ui::Button* drawButton_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::Node* autoHint_ = nullptr;
    eng::Node* hint1_ = nullptr;
    eng::Node* hint2_ = nullptr;
    std::vector<eng::Ptr<NodeBingoBall>> balls_;
    std::array<Card, 2> cards_{};
    std::array<Cells, 2> highlight_{};
    int cardCount_ = 1;
    bool busy_ = false;
    bool hold_ = false;
    bool auto_ = false;
    bool complete_ = false;
    bool closing_ = false;
    float holdTimer_ = 0;
    float scale_ = 1;
};
