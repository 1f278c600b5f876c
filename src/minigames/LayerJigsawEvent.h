#pragma once
// The jigsaw event. Its statics are the model: the settings list under "jigsaw_config" (tickets,
// picture, dice, last face, the convert flag, the guide step and one flag per piece), the die's
// faces, the three pictures' milestones and the dice packs. An instance is the event layer: the
// pictures with their pieces, the 3D die and its roll, the bars, the milestone chests, the
// countdown and the buttons.

#include "src/core/GameItem.h"

#include "engine/base/Math.h"
#include "engine/scene/Model3D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class Image;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class CountdownText;

class LayerJigsawEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 31;
    static constexpr int kPictures = 3;
    static constexpr int kFaces = 6;
    static constexpr int kMilestones = 3;
    static constexpr int kMostPieces = 25;
    /// Tickets that make two dice.
    static constexpr int kTicketsPerTurn = 10;
    static constexpr int kCoinsFace = 1;
    static constexpr int kFaceCoins = 2000;
    // Entries of the settings list.
    static constexpr int kTicketsSlot = 0;
    static constexpr int kPictureSlot = 1;
    static constexpr int kDiceSlot = 2;
    static constexpr int kFaceSlot = 3;
    static constexpr int kConvertSlot = 4;
    static constexpr int kGuideSlot = 5;
    static constexpr int kPiecesSlot = 6;
    /// The layer's node name on the main scene.
    static constexpr int kNameEntry = 562;
    /// Where every reward of the event flies.
    static constexpr eng::Vec2 kRewardTarget{65, 650};

    // --- model ---------------------------------------------------------------------------------
    /// Pieces of pictures 0, 1, 2.
    static constexpr int s_maxPiece[kPictures] = {9, 16, 25};
    /// For each picture the placed-piece counts of its three milestones.
    static constexpr int progressRewardIndex[kPictures * kMilestones] = {3, 6, 9, 4, 9, 16, 7, 15, 25};
    /// What faces 0..5 pay; JigsawPiece stands for one piece and is never granted as an item.
    static constexpr GameItem rewardItems[kFaces] = {GameItem::StartBooster4, GameItem::Coins,
                                                     GameItem::StartBooster1, GameItem::StartBooster2,
                                                     GameItem::JigsawPiece,   GameItem::JigsawPiece};
    /// Each picture's eight milestone rewards (None for no item).
    static constexpr GameItem progressRewardItems[kPictures][8] = {
        {GameItem::AddFiveCards, GameItem::Undo, GameItem::WildCard, GameItem::Undo, GameItem::StartBooster3,
         GameItem::None, GameItem::None, GameItem::None},
        {GameItem::AddFiveCards, GameItem::Undo, GameItem::WildCard, GameItem::Undo, GameItem::StartBooster3,
         GameItem::WildCard, GameItem::AddFiveCards, GameItem::None},
        {GameItem::AddFiveCards, GameItem::Undo, GameItem::WildCard, GameItem::Undo, GameItem::StartBooster3,
         GameItem::WildCard, GameItem::AddFiveCards, GameItem::StartBooster3},
    };
    static constexpr int progressRewardItemsCount[kPictures][8] = {
        {1, 2, 1, 3, 1, 0, 0, 0},
        {1, 2, 1, 3, 1, 2, 2, 0},
        {1, 2, 1, 3, 1, 2, 2, 1},
    };
    /// Which popup shows a milestone's items.
    enum class MilestonePopup
    {
        ChestOpen,
        RewardClaim,
        RewardClaim3,
    };
    struct MilestoneSplit
    {
        int first = 0; // the first of the picture's eight items
        int count = 0;
        MilestonePopup popup = MilestonePopup::RewardClaim;
    };
    /// The items milestone k (0..2) of picture p pays, and the popup that shows them.
    static MilestoneSplit milestoneSplit(int picture, int k);
    /// The 3D die's resting rotation for faces 0..5.
    static const std::array<eng::Vec3, kFaces> endRotations;

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();
    static int getConfig(int index);

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The face being paid out; -1 when the layer opens. The result popup may set it to 1.
    static int rewardIndex;

    static int getTickets();
    /// The current picture, read clamped to 0..2 (a damaged value never indexes the tables).
    static int getPicture();
    static int getDice();
    /// Tickets += n, never below 0; saved.
    static void addTickets(int n);
    /// Dice += n, never below 0; saved.
    static void addDice(int n);
    static int getLastFace();
    /// A face outside 0..5 changes nothing.
    static void setLastFace(int face);
    static bool isConvertShown();
    static void setConvertShown(bool shown);
    static int getGuideStep();
    static void setGuideStep(int n);
    static int getPieceCount();
    static bool isPiecePlaced(int i);
    static void setPiecePlaced(int i, int v);
    static int getPlacedCount();
    static bool isPictureComplete() { return getPlacedCount() >= getPieceCount(); }
    /// The next picture with its piece flags cleared, in one store write.
    static void showNextPictureModel();
    /// A complete picture 0 or 1 that was not advanced yet (its layer left before the chest step)
    /// advances; true when it did.
    static bool advanceCompletePicture();
    /// The event start: 31 zeros, the guide step kept, 2 dice; saved.
    static void reset();

    /// Each ten tickets become two dice; the dice added.
    static int convertTickets();
    /// Places the first free piece from r onwards (wrapping); the piece or -1 when all are placed.
    static int addRandomPiece(int r);
    /// The milestone (0..2) that `placed` pieces of picture reach, -1 for none.
    static int milestoneAt(int picture, int placed);

    /// What one roll paid.
    struct Roll
    {
        int face = -1;  // -1: refused (no dice)
        Item payout{};  // the item and count paid, None for a piece
        int piece = -1; // the placed piece
        int milestone = -1;
        bool convert = false; // the convert popup shows it (first coins for a piece on picture 2)
    };
    /// One roll, written in one store batch: a die spent, the face drawn (rand() % 6 through the
    /// random seam) and stored, and its payout (the coins or item, or the piece). At 0 dice nothing
    /// happens and the face is -1.
    static Roll rollDice();
    /// What the layer's last roll paid (the result popup shows it).
    static Roll lastRoll;
    /// The grant of a dice pack by product code 87..89; any other code grants nothing.
    static void grantPack(int code);
    struct Pack
    {
        int coins = 0;
        Item items[2]{};
        int dice = 0;
        const char* label = "";
    };
    /// The pack of code 87..89; a zero pack otherwise.
    static Pack packOf(int code);

    // --- the event layer -----------------------------------------------------------------------
    static LayerJigsawEvent* create();
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "LayerJigsawEvent"; }

    /// Pieces, dice counters, chests and bars from the stored state.
    void updateView();
    /// After a purchase made with no dice: the roll button's timelines come alive.
    void activateRollButton();
    /// Posts "show_3d_dice": popups over the layer as they close, and the level-start popup 1/3 s
    /// after it closes.
    static void showSolidDie();
    /// Posts "show_2d_dice": popups over the layer as they open.
    static void showFlatDie();
    static constexpr const char* kShowDiceNotification = "show_3d_dice";
    static constexpr const char* kShowFlatDiceNotification = "show_2d_dice";
    void onShowSolidDie();
    void onShowFlatDie();

    void rollDie();
    void returnAndRoll();
    void browseNext();
    void browsePrevious();
    /// The result popup's button: the rolled piece lands; true when a piece lands.
    bool landPiece();
    void showMilestoneRewards();
    void showNextPicture();
    void showRewardPreview();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The milestone the last roll's piece reached (-1 for none).
    int pendingMilestone() const { return milestone_; }
    bool isBusy() const { return busy_; }
    int currentPicture() const { return current_; }
    int shownPicture() const { return shown_; }
    eng::Model3D* die() const { return die_; }
    eng::ui::Image* flatDie() const { return flatDie_; }
    eng::Node* dieLabel(int i) const { return labels_[size_t(i)]; }
    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }
    eng::ui::Timeline* rollTimeline() const { return rollTimeline_.get(); }
    eng::Node* pieceNode(int picture, int piece) const;
    eng::ui::Text* diceText() const { return diceText_; }
    eng::ui::Text* ticketText() const { return ticketText_; }
    eng::ui::ProgressBar* pictureBar() const { return pictureBar_; }

    static constexpr const char* kLayout = "jigsaw/jigsaw_event.csb";
    static constexpr const char* kRootName = "JigsawEventRoot";
    static constexpr const char* kDieModel = "lifetime/twostoryOnto_can_lifetime.c3b";
    static constexpr const char* kDieTexture = "lifetime/twostoryOnto_tcp_override.png";
    static constexpr int kButtonCount = 11;

private:
    struct Picture
    {
        eng::Node* node = nullptr;
        eng::Node* overlay = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        std::vector<eng::Node*> pieces;
    };
    struct Chest
    {
        eng::ui::Button* button = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::Ptr<eng::ui::Timeline> lid;
        eng::Node* tip = nullptr;
        eng::Node* effect = nullptr;
        eng::Node* icons = nullptr;
    };
    void tick(float dt);
    void restRollButton();
    void fadePictures(int from, int to);
    void openSibling(eng::Node* popup, const std::string& name);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Picture, kPictures> pictures_{};
    std::array<Chest, kMilestones> chests_{};
    std::array<eng::ui::Button*, kButtonCount> buttons_{};
    std::array<eng::Node*, 3> labels_{};
    eng::ui::Text* diceText_ = nullptr;
    eng::ui::Text* diceText2_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::ProgressBar* ticketBar_ = nullptr;
    eng::ui::ProgressBar* pictureBar_ = nullptr;
    eng::Node* blocker_ = nullptr;
    eng::Ptr<eng::ui::Timeline> blockerTimeline_;
    eng::Node* tipBubble_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rollTimeline_;
    eng::Ptr<eng::ui::Timeline> rollTimeline2_;
    eng::Node* holder_ = nullptr;
    eng::Node* dieBase_ = nullptr;
    eng::Model3D* die_ = nullptr;
    eng::ui::Image* flatDie_ = nullptr;
    CountdownText* countdown_ = nullptr;
    eng::Ptr<eng::Node> milestonePopup_;
    int current_ = 0;
    int shown_ = 0;
    int landing_ = -1;
    int milestone_ = -1;
    bool busy_ = false;
};
