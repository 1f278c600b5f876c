#pragma once
// The monopoly board (event type 4, five days): won levels add their stars as tickets, every 12
// tickets become 3 dice, and each throw of two dice walks a marker round a 24-square board,
// earning board cash and prizes; the cash buys twelve buildings, and the twelfth unlocks a final
// coin prize, after which a new cycle starts within the same event.
//
// The statics are the event's model over seven keys of the store (read and written straight,
// nothing cached), usable while no board is open. An instance is the board's full-screen layer.

#include "src/boardgames/BoardRandom.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <string_view>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

enum class BuildCashBoardStatus
{
    Appear = 0,
    Disappear = 1,
    Shown = 2,
    Idle = 3,
};

class LayerMonopolyEvent : public eng::Node, public BoardRandom
{
public:
    static constexpr int kWindow = 432000;
    static constexpr int kSquares = 24;
    static constexpr int kBuildings = 12;
    static constexpr int kFinalPrize = 40000;
    /// String-table entry naming the board in the main scene.
    static constexpr int kNameEntry = 581;
    /// String-table entry naming the dice shop on the board.
    static constexpr int kShopEntry = 5192;
    static constexpr int kHelpEntry = 5188;
    static constexpr const char* kRootName = "MonopolyRoot";
    static constexpr const char* kFinalName = "ui_dream_dash_level_complete";
    static constexpr const char* kRandomRewardName = "ui_monopoly_rand_reward";
    static constexpr const char* kBuildEffectName = "nodeBuilding";
    /// Board cash of the next building, by buildings already built.
    static constexpr std::array<int, kBuildings> buildCost = {3000,  8000,  8000,  8000,  10000, 10000,
                                                              10000, 13000, 13000, 13000, 18000, 25000};

    enum Tag
    {
        kTagHelp = 0,
        kTagClose = 1,
        kTagThrow = 2,
        kTagPlay = 3,
        kTagBuild = 4,
        kTagCollect = 5,
        kTagShop = 6,
    };

    // --- model ----------------------------------------------------------------------------------

    /// The end time last copied from the scheduler.
    static int endTime;
    /// Set when a building's reward popup opens (its popup reads it).
    static inline bool isMonopoly = false;
    /// The dice shop's packs 0..2, four slots each: slot 0 holds the pack's dice (item -1, the
    /// count the dice), the others a GameItem (-1 empty) and its count.
    static constexpr std::array<std::array<int, 4>, 3> shopItems = {{{-1, 1, 2, -1}, {-1, 0, 3, -1}, {-1, 0, 1, 6}}};
    static constexpr std::array<std::array<int, 4>, 3> shopItemsCounts = {
        {{5, 5, 9, 0}, {9, 8, 9, 0}, {15, 10, 10, 10}}};
    /// Pays shop pack q (0..2): its dice and items; nothing outside 0..2.
    static void grantShopPack(int q);

    /// Seconds left while the event ends within 432,000 s, else -1.
    static int getSecondsLeft();
    /// The start operation: position, buildings, extra coins and board cash 0, dice 3; tickets
    /// and the show time stay.
    static void reset();
    /// The first 172,815 s of a run, or exactly 12 tickets; at most every 720 s.
    static bool shouldShowPopup();
    static void markPopupShown();

    /// "monopoly_dice_count", 3 when absent.
    static int getDiceCount();
    static void addDice(int n);
    static int getTickets();
    static void addTickets(int n);
    /// Dice the tickets will become plus the dice in hand.
    static int pendingDice();
    /// Every 12 tickets become 3 dice (the board does this when it opens).
    static void convertTickets();
    /// The marker's square, reduced into 0..23 (0 when negative).
    static int getSquare();
    static void setSquare(int square);
    /// Buildings built in this cycle, read as 0..12 (12 or more is the final state).
    static int getBuildingCount();
    static int getCash();
    static int getExtraCoins();
    /// The cost of the next building; 0 once all twelve stand (nothing is affordable then).
    static int nextBuildCost();
    /// The board cash pays the next building.
    static bool canBuild();

    // --- board rules, without nodes -------------------------------------------------------------

    /// What a stop on a square does.
    enum class SquareEffect
    {
        None,
        StartBonus,   // 3,000 board cash
        Item,         // one booster item
        Coins,        // coins
        RandomReward, // one of three prizes
        Plane,        // 12 more steps
        OpenBox,      // the open-box popup
    };
    struct Square
    {
        SquareEffect effect = SquareEffect::None;
        int item = -1;  // GameItem of an item prize
        int amount = 0; // coins or board cash
        float fromX = 0, fromY = 0;
        float offer = 0; // delay of the shop offer after it, -1 for none
    };
    static Square squareEffect(int square);
    /// Board cash a step pays: 185..214.
    static int stepCash(const Random& random);

    // --- layer ----------------------------------------------------------------------------------

    static LayerMonopolyEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyEvent"; }

    void onButtonsTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void addCash(int n);
    void addExtraCoins(int n);
    void moveMarkerStep();
    void playPlane();
    void showRandomReward();
    void showFinalReward();
    void offerWonderlandGarden(float delay);
    /// The board's refresh after a side popup closed or a dice pack was bought.
    void refreshAfterPopup();
    void refreshBoard();
    void updateDiceCount();
    void updateActionButtons();
    void animateNoDicePanel(BuildCashBoardStatus status);
    void animateThrowButton(BuildCashBoardStatus status);
    void updateCashBoard(BuildCashBoardStatus status);
    void onSecondTick();

    // What tests and the host read.
    bool isWalking() const { return walking_; }
    int stepsLeft() const { return stepsLeft_; }
    int stepsWalked() const { return stepsWalked_; }
    eng::Node* marker() const { return marker_; }
    eng::Node* square(int i) const { return i >= 0 && i < kSquares ? squares_[size_t(i)] : nullptr; }
    eng::ui::Button* button(int tag) const { return tag >= 0 && tag < 7 ? buttons_[size_t(tag)] : nullptr; }
    eng::Node* throwButton() const;
    eng::Node* cashBoard() const;
    eng::Node* building(int i) const { return i >= 0 && i < kBuildings ? buildings_[size_t(i)] : nullptr; }
    eng::ui::Text* diceText() const { return diceText_; }

private:
    void doThrow();
    void arrive();
    void build();
    void collectFinalPrize();
    void close();
    template <class T> T* addOnce(std::string_view name, int z);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Ptr<eng::ui::Timeline> throwTimeline_;
    eng::Ptr<eng::ui::Timeline> noDiceTimeline_;
    eng::Ptr<eng::ui::Timeline> markerTimeline_;
    eng::Ptr<eng::ui::Timeline> cashBoardTimeline_;
    std::array<eng::ui::Button*, 7> buttons_{};
    std::array<eng::Node*, kSquares> squares_{};
    std::array<eng::Node*, kBuildings> buildings_{};
    std::array<eng::Node*, kBuildings> plots_{};
    eng::Node* buildingsLayer_ = nullptr;
    eng::Node* diceParent_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* noDicePanel_ = nullptr;
    eng::Node* helpContainer_ = nullptr;
    eng::Skeleton* dice_[2] = {nullptr, nullptr};
    eng::ui::Text* cashText_ = nullptr;
    eng::ui::Text* extraText_ = nullptr;
    eng::ui::Text* titleText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* throwCaption_ = nullptr;
    eng::ui::Text* diceText_ = nullptr;
    eng::ui::Text* noDiceText_ = nullptr;
    eng::ui::Text* playCaption_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::ProgressBar* ticketBar_ = nullptr;
    int stepsLeft_ = 0;
    int stepsWalked_ = 0;
    bool walking_ = false;
    /// From a build tap until its reward popup is up: no second build, no close.
    bool building_ = false;
    bool closing_ = false;
    bool collecting_ = false;
};
