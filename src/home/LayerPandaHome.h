#pragma once
// The panda home event: tickets open the closed blocks of a square board over a hidden picture;
// a found picture pays coins, goes into the album and the next board follows; 30 pictures in four
// chapters, then a top reward and the cycle again.
//
// The statics are the model (LayerPandaHomeModel.cpp): 48 ints under "panda_home_config", the
// fixed tables, the board geometry and the rules; an instance is the board screen over the map
// (this file's .cpp), added to the main scene under string-table entry 21.
//
// A find is carried to the album by popups that live only on screen, so its progress is kept in
// a record of its own ("panda_home_find"): a quit at any moment of the chain resumes it when the
// board next opens, and nothing is lost or paid twice.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace eng
{
class Sprite;
namespace ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerPandaHome : public eng::Node
{
public:
    // --- model ----------------------------------------------------------------------------------
    static constexpr const char* kKey = "panda_home_config";
    static constexpr const char* kFindKey = "panda_home_find";
    static constexpr const char* kTextFile = "hit_decorate_home.csv";
    static constexpr int kConfigCount = 48;
    static constexpr int kPictures = 30;
    static constexpr int kChapters = 4;
    static constexpr int kGrid = 6;
    static constexpr int kWindow = 604800;
    static constexpr int kNameEntry = 21;
    static constexpr int kFirstBlock = 12;

    /// Board size (rows = columns) per picture index.
    static const std::array<int, kPictures> blockRowCol;
    /// The hidden picture's cells per picture index, 6 x 6 row-major, mask row 0 first.
    using Mask = std::array<int, kGrid * kGrid>;
    static const std::array<Mask, kPictures> targetItems;
    static const std::array<int, kChapters> chapterSizes;
    static const std::array<int, kChapters * 4> chapterRewardItems;
    static const std::array<int, kChapters * 4> chapterRewardItemsCounts;
    static const std::array<int, 3> topRewardItems;
    static const std::array<int, 3> topRewardItemsCounts;
    static const std::array<std::array<int, 3>, 3> shopRewardItems;
    static const std::array<std::array<int, 3>, 3> shopRewardItemsCount;

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();

    static int getTickets();
    static int getPictureNumber();
    static int getGuideStep();
    static void setGuideStep(int step);
    static int getChapter();
    static int getPicturesFound();
    static int getAlbumCount();
    /// Whether index i of the list is nonzero.
    static bool getFlag(int index);
    static bool isBlockClosed(int block);
    static int getTargetRow();
    static int getTargetColumn();
    static void setTargetCell(int row, int column);
    static int getChapterSize();
    /// Pictures found inside the chapter of the current picture.
    static int getChapterProgress();
    static int getOpenCost();
    static bool hasEnoughTickets();
    struct OpenCapacity
    {
        int opens = 0;   // opens the held tickets pay for
        int current = 1; // progress towards the next open
        int cost = 1;    // tickets of the next open
    };
    static OpenCapacity getOpenCapacity();

    /// Tickets += n with a floor of 0, saved: every grant of GameItem 52 comes here.
    static void addTickets(int n);
    static void markBlockOpen(int block);
    /// Index `index` := 1, saved (the purchase grant uses 3).
    static void setBought(int index);
    /// Shop flags 3..5 := 0, saved.
    static void clearShopFlags();
    /// A new run of the event (the scheduler starting type 18): the start values, the tutorial step kept.
    static void reset();
    /// The found picture goes into the album: counters +1, target unset, blocks closed; then the chapter.
    static void nextPicture();
    /// The chapter +1 when the pictures found reach 7, 14, 22 or 30.
    static void advanceChapter();
    /// After the fourth chapter: picture 1 again, tickets, tutorial step and shop flags kept.
    static void restartCycle();

    /// Board size of picture index p (p outside 0..29 reads picture 0's).
    static int boardSize(int picture);
    /// Chapter index of picture index p.
    static int chapterOf(int picture);
    /// Centre of cell (row, column) of an n x n board, in board-node space.
    static eng::Vec2 cellCentre(int n, int row, int column);
    /// Chooses the current picture's target cell when it is unset and answers where the board
    /// picture of content size `size` is drawn; `row` / `column` are the layer's current cell,
    /// kept when no cell qualifies.
    static eng::Vec2 placeTarget(eng::Size size, int& row, int& column);
    /// The covered cells of picture p around target (row, column) on an n x n board, before the
    /// opened blocks clear theirs.
    static Mask targetCells(int picture, int row, int column);
    /// The bonus an open pays: 0, 1000 or 2000 (14 in 100 opens, every open at tutorial step 2).
    static int tryBonusCoins();

    /// Seconds left while the event runs within 604,800 s of its end, else -1; refreshes endTime.
    static int getSecondsLeft();
    static int endTime;
    /// The start popup's rule (no screen asks it).
    static bool shouldShowPopup();
    /// True while a found picture flies to the album (the album advances the model).
    static bool bCollectBlock;

    // --- the find in progress -------------------------------------------------------------------
    enum class FindStage
    {
        None = 0,
        Found = 1,       // the picture is found; its coins are not paid
        CoinsPaid = 2,   // the coins are paid; the album has not advanced the model
        ChapterOwed = 3, // the album advanced into a new chapter; its reward is not paid
        TopOwed = 4,     // the fourth chapter is paid and the cycle restarted; the top reward is not
    };
    struct FindRecord
    {
        FindStage stage = FindStage::None;
        int base = 0; // the coin reward drawn for the find, 0 while not drawn
        bool doubled = false;
    };
    static FindRecord getFind();
    /// Writes the record (inside the caller's batch when there is one).
    static void setFind(const FindRecord& record);
    static void setFindStage(FindStage stage);

    // --- the board screen -----------------------------------------------------------------------
    static constexpr const char* kRootName = "PandaHomeRoot";
    static constexpr const char* kShopNotice = "show_layer_panda_home_shop";

    struct BlockData
    {
        eng::Sprite* sprite = nullptr;
        int index = 0;
        int row = 0;
        int column = 0;
        int kind = 3;
    };

    static LayerPandaHome* create();
    bool init() override;
    ~LayerPandaHome() override;
    const char* typeName() const override { return "LayerPandaHome"; }
    /// The open board in `scene` (the running scene when null).
    static LayerPandaHome* findBoard(const eng::Node* scene = nullptr);

    void buildBoard();
    void updateView();
    void updateTicketText();
    /// Guide step 3 at the chapter panel (the guide overlay's tap tag 12 calls it).
    void tryShowChapterGuide();
    /// A copy of the found picture jumps to the album button, then the album opens.
    void flyFoundPicture();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    /// Adds the popup `make` builds to this board's parent under string-table entry `entry`,
    /// unless one of that name is there already; null when none was added.
    eng::Node* addPopupOnce(int entry, const std::function<eng::Node*()>& make);

    bool isBusy() const { return busy_; }
    /// Whether a board has been built since the screen opened (not while a find is resumed).
    bool hasBoard() const { return built_; }
    int boardN() const { return n_; }
    const std::vector<BlockData>& blocks() const { return blocks_; }
    const Mask& targetGrid() const { return targets_; }
    eng::Node* boardNode() const { return board_; }
    eng::ui::Button* button(int tag) const;
    eng::ui::Text* ticketLabel() const { return ticketText_; }
    eng::ui::ProgressBar* chapterBar() const { return chapterBar_; }
    int shownChapter() const { return shownChapter_; }
    /// World centre of a block of the list.
    eng::Vec2 blockCentre(int listIndex) const;
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    void wire();
    void resumeFind();
    void openBlock(int listIndex);
    void showChapterRewards(int chapter);
    void showBonus(eng::Vec2 at, int amount);

    bool busy_ = true;
    bool built_ = false;
    int n_ = 2;
    float scale_ = 1;
    int targetRow_ = 0;
    int targetColumn_ = 0;
    int touched_ = -1;
    int shownChapter_ = -1;
    std::vector<BlockData> blocks_;
    Mask targets_{};
    HeldCoins heldCoins_;

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::TouchListener> listener_;
    eng::Node* panel_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    std::array<eng::ui::Button*, 6> buttons_{};
    eng::Node* shopIcon_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::Text* foundText_ = nullptr;
    eng::ui::Text* chapterText_ = nullptr;
    eng::ui::ProgressBar* chapterBar_ = nullptr;
    eng::Node* chapterPanel_ = nullptr;
    std::array<eng::Node*, 4> chapterSlots_{};
};
