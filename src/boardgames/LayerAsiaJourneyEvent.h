#pragma once
// The dice journey (event type 13, five days): a die moves a piece along a path of 376 positions
// with coin cells, chests, seven buildings that further rolls complete, and a final building at
// the end whose fill pays the big win and starts the journey again. One task of five kinds runs
// at a time and pays journey dice.
//
// The statics are the event's model over the 32-entry list "asiajourney_config", usable while no
// board is open (the scheduler, the item store, the level-won screen and the map reach them):
//
//   0 tickets         1 dice           2 face index 0..7   3 guide step 0..6   4 path position
//   5 extra-coins end 6 super-dice end 7..13 buildings 0..6 (0..60)   14 final building (0..100)
//   15 bonus pot      16 task deadline 17 task kind   18 task target   19 task progress
//   20 tasks claimed  21..28 bonus deadlines of buildings 0..7   29 task guide   30 balloon guide
//   31 last automatic opening
//
// An instance is the board's full-screen layer: the scrolling path, the piece, the bottom panels,
// and the rules a roll runs on it.

#include "src/boardgames/AsiaJourneyDicePanels.h"
#include "src/boardgames/BoardRandom.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace eng
{
class Sprite;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class ScrollPanel;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

enum class EAsiaJourneyTaskType
{
    TaskMoveSteps = 0,
    TaskUseDice = 1,
    TaskRollPoints = 2,
    TaskCollectCoins = 3,
    TaskOpenChests = 4,
};

class LayerAsiaJourneyEvent : public eng::Node, public BoardRandom
{
public:
    static constexpr int kConfigCount = 32;
    static constexpr int kWindow = 432000;
    static constexpr int kPositions = 376;
    static constexpr int kLastCell = 375;
    static constexpr int kBuildings = 7;
    static constexpr int kBuildingCap = 60;
    static constexpr int kFinalCap = 100;
    static constexpr int kTaskSeconds = 100800;
    static constexpr int kBonusSeconds = 3600;
    /// String-table entries naming the board, the building board, the big win and the
    /// extra-coins shop in the main scene.
    static constexpr int kNameEntry = 563;
    static constexpr int kBuildEntry = 2798;
    static constexpr int kBigWinEntry = 2799;
    static constexpr int kExtraShopEntry = 564;
    static constexpr const char* kRootName = "AsiaJourneyRoot";
    /// Cell kinds.
    static constexpr int kStartKind = -1;
    static constexpr int kPlainKind = 0;
    static constexpr int kCoinKind = 1;
    static constexpr int kChestKind = 2;
    static constexpr int kFirstBuildingKind = 3;
    static constexpr int kFinalKind = 10;

    static constexpr std::array<int, 8> diceSides = {1, 2, 3, 4, 5, 6, 10, 20};
    static constexpr std::array<int, 8> superDiceSides = {2, 4, 6, 8, 10, 12, 20, 40};

    enum Tag
    {
        kTagClose = 0,
        kTagRoll = 1,
        kTagPlay = 2,
        kTagBuild = 3,
        kTagHelp = 4,
        kTagGuide = 5,
    };

    // --- model ----------------------------------------------------------------------------------

    /// The end time last read from the scheduler.
    static int endTime;

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();
    /// The stored entry as it is (0 outside the list).
    static int getConfig(int index);

    /// Seconds left while the event ends within 432,000 s, else -1.
    static int getSecondsLeft();
    /// A new run: indices 3, 5, 6, 29 and 30 kept, 2 dice, face 7 and a new task.
    static void reset();
    /// More than 1,200 s since the last automatic opening and at least two dice, counting the
    /// tickets' worth.
    static bool shouldShowPopup();
    static void markPopupShown();

    static int getTickets();
    static void addTickets(int n);
    static int getDice();
    /// Dice = max(0, dice + n), saved; posts "aisa_dice_changed".
    static void addDice(int n);
    /// Dice plus what the tickets will become (12 tickets give 3).
    static int pendingDice();
    /// Every 12 tickets become 3 dice; the remainder stays (the board does this when it opens).
    static void convertTickets();
    /// The face index, 0..8 (8 shows no face).
    static int getLastFace();
    /// Only 0..7 are stored.
    static void setLastFace(int n);
    static int getGuideStep();
    static void setGuideStep(int n);
    /// The piece's position, read within 0..375 (a stored value outside is logged and clamped).
    static int getPathIndex();
    static void setPathIndex(int n);
    /// Seconds left of the extra-coins mode (1..36,000), else 0.
    static int getExtraCoinsSecondsLeft();
    /// 1,800 s more on a running mode, or now + 1,800.
    static void extendExtraCoinsMode();
    /// Seconds left of the super-dice mode (1..35,999), else 0.
    static int getSuperSecondsLeft();
    static void extendSuperDiceMode();
    /// The face's value on the die in use; 1 for a face outside 0..7.
    static int getFaceValue(int face);
    /// A roll's spending: one die, the face (0..7) and the dice and points task counts, written in
    /// one store batch; returns the face's value.
    static int spendDie(int face);
    /// Building b's progress (b 0..6, 7 the final building); 0 for any other b.
    static int getBuildingProgress(int b);
    /// Held to 0..60 (0..100 for the final building); any other b writes nothing.
    static void setBuildingProgress(int b, int v);
    static int getExtraCoins();
    static void setExtraCoins(int n);
    /// Building b's bonus deadline becomes now + 3,600 (b 0..7; any other b writes nothing).
    static void startBuildingTimer(int b);
    /// Seconds left of building b's bonus (1..3,599), else 0.
    static int getBuildingTimerSecondsLeft(int b);
    static int getJourneyGuideIndex();
    static void setJourneyGuideIndex(int n);
    static int getFireBalloonIndex();
    static void setFireBalloonIndex(int n);

    // --- tasks ----------------------------------------------------------------------------------

    /// Draws a task of a random kind with its target and a 28-hour deadline; posts
    /// "aisa_task_changed".
    static void renewTask();
    /// Counts n toward the task when it is of that kind (progress first cut back to the target).
    static void addTaskProgress(EAsiaJourneyTaskType kind, int n);
    static int getTaskType();
    /// The target; 2 for a stored target below 1.
    static int getTaskTarget();
    /// The progress, at most the target.
    static int getTaskProgress();
    /// Seconds left in 1..100,800, else 0 (expired).
    static int getTaskSecondsLeft();
    static bool isTaskExpired() { return getTaskSecondsLeft() == 0; }
    static bool isTaskComplete() { return getTaskProgress() >= getTaskTarget(); }
    static int getTasksFinished();
    static void setTaskProgress(int n);
    static void setTasksFinished(int n);

    // --- board rules, without nodes -------------------------------------------------------------

    /// How a move of n cells goes from a position: where it stops, jumps first, then slides.
    struct MovePlan
    {
        int stop = 0;
        int jumps = 0;
        int slides = 0;
        float slideSeconds = 0.3f;
    };
    /// The plan over the cells' kinds (one per position): it stops on the first cell of kind 3 or
    /// more after `from`, and never past 375.
    static MovePlan planMove(std::span<const int> kinds, int from, int n);
    /// Cells a fire balloon carries the piece from `from`: 0 from 315 on, and 0 when a building or
    /// the final cell lies within the next 30 cells.
    static int balloonSteps(std::span<const int> kinds, int from);
    /// Coins of a coin cell, or of a plain cell in the extra-coins mode: 1,000 or 2,000.
    static int cellCoins(const Random& random);
    /// A cell's kind from its custom-property text: its leading number, 0 when it has none.
    static int kindFromText(std::string_view text);

    // --- layer ----------------------------------------------------------------------------------

    static LayerAsiaJourneyEvent* create();
    bool init() override;
    ~LayerAsiaJourneyEvent() override;
    const char* typeName() const override { return "LayerAsiaJourneyEvent"; }

    /// Refreshes the piece, the cells, the pots and the bottom panels from the stored state.
    void updateView();
    void updateBottomNodes();
    void showRollReady();
    void showNoDice();
    /// The die sprite's frame by the stored face, the end of the path and the super-dice mode.
    static void showDiceFace(eng::Sprite* sprite, bool atEnd);
    static void showBuildingImage(eng::Sprite* sprite, int building);
    void scrollToPiece(float duration);
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void onDiceChanged();

    /// The roll button: spends a die and moves the piece (or feeds the final building).
    void roll();
    void moveBy(int cells);
    void stepPiece();
    void playLightning(int bolts);
    void launchFireBalloon(eng::Vec2 from);
    int getBalloonSteps() const { return balloonSteps(kinds_, getPathIndex()); }
    /// Pays the coins at once and counts them toward a coins task; their award shows over `from`
    /// after `showDelay` seconds and the coins fly into the balance 1.25 s later.
    void awardCoins(eng::Node* from, int coins, float showDelay = 0);
    void addExtraCoins(int coins);
    /// The pot swelling and its labels catching up with the stored pot (written already).
    void showPotGrowth();
    /// The coin look rippling over the plain cells after an extra-coins purchase.
    void animateAllGatePoints();
    /// Opens the extra-coins shop while its counter shows, else the super-dice shop.
    void openDiceShop();

    // What tests, the host and the journey's popups read.
    bool isMoving() const { return moving_; }
    const MovePlan& plan() const { return plan_; }
    int kindAt(int position) const;
    std::span<const int> kinds() const { return kinds_; }
    eng::Node* cell(int position) const;
    eng::Node* piece() const { return piece_; }
    eng::Node* dieNode() const { return dice_.dieNode; }
    eng::Node* potNode() const { return potNode_; }
    eng::Node* rollPanel() const { return dice_.rollPanel; }
    eng::Node* ticketPanel() const { return dice_.ticketPanel; }
    eng::Node* buildPanel() const { return buildPanel_; }
    eng::ui::Timeline* rollTimeline() const { return dice_.rollTimeline.get(); }
    eng::ui::Timeline* ticketTimeline() const { return dice_.ticketTimeline.get(); }
    eng::ui::Timeline* cellTimeline(int position) const;
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 6 ? buttons_[size_t(tag)] : nullptr; }
    eng::ui::Text* diceText() const { return dice_.diceText; }
    eng::ui::Text* potText() const { return potText_; }
    eng::ui::Text* finalText() const { return finalText_; }
    eng::Sprite* dieSprite() const { return dice_.dieSprite; }
    eng::ui::ScrollPanel* scrollView() const { return scroll_; }

private:
    void arrive();
    void arrivalEffect();
    void landFinalBolt(int i, int n);
    void close();
    /// Adds a popup of the journey to the board's parent once under its name.
    template <class T> T* openOnce(std::string_view name);
    eng::Node* host();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    eng::Node* path_ = nullptr;
    std::vector<eng::Node*> cells_;
    std::vector<int> kinds_;
    std::vector<eng::Ptr<eng::ui::Timeline>> cellTimelines_;
    eng::Node* piece_ = nullptr;
    eng::Ptr<eng::ui::Timeline> pieceTimeline_;
    eng::ui::Button* guideButton_ = nullptr;
    eng::Node* bonusPanel_ = nullptr;
    eng::Node* potNode_ = nullptr;
    eng::ui::Text* potText_ = nullptr;
    eng::Node* extraCoinsNode_ = nullptr;
    eng::Node* superDiceNode_ = nullptr;
    asia_journey::DicePanels dice_;
    eng::Node* buildPanel_ = nullptr;
    eng::Ptr<eng::ui::Timeline> buildTimeline_;
    eng::Sprite* buildImage_ = nullptr;
    std::array<eng::ui::Button*, 6> buttons_{};
    eng::Node* fullMark_ = nullptr;
    eng::Node* finalHint_ = nullptr;
    eng::ui::Text* finalPotText_ = nullptr;
    eng::ui::ProgressBar* finalBar_ = nullptr;
    eng::Node* finalProgress_ = nullptr;
    eng::Node* finalFlash_ = nullptr;
    eng::ui::Text* finalText_ = nullptr;
    MovePlan plan_;
    int slideSound_ = -1;
    bool moving_ = false;
    bool closing_ = false;
};
