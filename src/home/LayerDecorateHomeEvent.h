#pragma once
// The decorate-home event (type 22, at most 432,000 s): tickets open gift boxes on an N x N board
// over a hidden furniture item; the found item pays coins and is carried into its room; chapters
// of items pay four rewards, the last chapter of a room its top reward, and the player moves to
// the other room.
//
// The statics are the event's model, usable with no board open (the scheduler, the item store,
// the purchase poll, the level-won screen and the map reach them): the list "decorate_home_config"
// below, the clock and the tables. An instance is the board layer, under string-table entry 27 of
// the main scene.
//
//   0 tickets   1 room 0/1   2 map-icon guide step   3 board guide step 0..5
//   4 paid pack bought   5, 6 shop chests claimed   7 unused   8 chapter   9 items found
//   10, 11 items placed in room 0's and room 1's view   12, 13 target row and column (-1 unset)
//   14..49 one flag per box, 1 closed
//
// A found item's chain (coins, placement, chapter and top rewards) is written step by step under
// "decorate_home_chain" (PendingChain), so an app ended anywhere in the chain resumes it when the
// board opens next, and nothing is lost or paid twice.

#include "src/core/GameItem.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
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
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

/// One closed box of the current board, in build order.
struct DecorateBlockData
{
    eng::Sprite* sprite = nullptr;
    int index = 0; // j = row * N + column
    int row = 0;
    int column = 0;
    int style = 1; // 1..4
};

class LayerDecorateHomeEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 50;
    static constexpr int kTicketsSlot = 0;
    static constexpr int kRoomSlot = 1;
    static constexpr int kIconGuideSlot = 2;
    static constexpr int kBoardGuideSlot = 3;
    static constexpr int kBoughtSlot = 4;
    static constexpr int kChapterSlot = 8;
    static constexpr int kFoundSlot = 9;
    static constexpr int kPlacedSlot = 10; // 10 + room
    static constexpr int kTargetRowSlot = 12;
    static constexpr int kTargetColSlot = 13;
    static constexpr int kFirstBoxSlot = 14;
    static constexpr int kBoxes = 36;

    static constexpr int kWindow = 432000;
    static constexpr const char* kKey = "decorate_home_config";
    static constexpr const char* kChainKey = "decorate_home_chain";
    static constexpr const char* kTextFile = "hit_decorate_home.csv";
    static constexpr const char* kShopNotice = "show_layer_panda_home_shop";
    /// String-table entry naming the board in the main scene.
    static constexpr int kNameEntry = 27;
    static constexpr const char* kRootName = "DecorateHomeRoot";
    static constexpr int kRooms = 2;
    static constexpr int kMaxItems = 21;
    static constexpr int kChapters = 4;
    static constexpr eng::Vec2 kCoinTarget{60, 610};
    static constexpr int kPackProduct = 73;
    static constexpr int kPackMessage = 123;

    // --- tables ---------------------------------------------------------------------------------

    static constexpr std::array<int, 4> kItemsPerRoom = {21, 14, 21, 14};
    static constexpr int blockRowCol[kRooms][kMaxItems] = {
        {2, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
        {2, 3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0},
    };
    static constexpr int kChapterSizes[kRooms][kChapters] = {{5, 5, 5, 6}, {4, 5, 5, 0}};
    static constexpr int kChapterCount[kRooms] = {4, 3};
    static constexpr GameItem chapterRewardItems[kRooms][kChapters][4] = {
        {{GameItem::Coins, GameItem::WildCard, GameItem::StartBooster1, GameItem::Undo},
         {GameItem::Coins, GameItem::AddFiveCards, GameItem::StartBooster2, GameItem::Undo},
         {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster3, GameItem::Undo},
         {GameItem::Coins, GameItem::AddFiveCards, GameItem::StartBooster4, GameItem::Undo}},
        {{GameItem::Coins, GameItem::WildCard, GameItem::StartBooster2, GameItem::Undo},
         {GameItem::Coins, GameItem::AddFiveCards, GameItem::StartBooster3, GameItem::Undo},
         {GameItem::Coins, GameItem::WildCard, GameItem::StartBooster4, GameItem::Undo},
         {GameItem::None, GameItem::None, GameItem::None, GameItem::None}},
    };
    static constexpr int chapterRewardItemsCounts[kRooms][kChapters][4] = {
        {{16000, 1, 1, 1}, {18000, 1, 1, 1}, {19000, 1, 1, 1}, {20000, 1, 1, 1}},
        {{21000, 1, 1, 1}, {22000, 1, 1, 1}, {24000, 1, 1, 1}, {0, 0, 0, 0}},
    };
    /// The first entry is a coin amount with its own icon, paid as coins.
    static constexpr GameItem topRewardItems[kRooms][3] = {
        {GameItem::CoinBag, GameItem::AddFiveCards, GameItem::WildCard},
        {GameItem::CoinBag, GameItem::WildCard, GameItem::AddFiveCards},
    };
    static constexpr int topRewardItemsCounts[kRooms][3] = {{70000, 2, 2}, {90000, 2, 2}};
    /// The paid pack (never-paid fourth entry), chest 1, chest 2.
    static constexpr GameItem shopRewardItems[3][4] = {
        {GameItem::Coins, GameItem::DecorateHomeTicket, GameItem::AddFiveCards, GameItem::None},
        {GameItem::Coins, GameItem::DecorateHomeTicket, GameItem::WildCard, GameItem::StartBooster3},
        {GameItem::Coins, GameItem::DecorateHomeTicket, GameItem::AddFiveCards, GameItem::StartBooster4},
    };
    static constexpr int shopRewardItemsCount[3][4] = {{30000, 5, 2, 0}, {10000, 10, 2, 2}, {20000, 8, 1, 1}};
    static constexpr std::array<int, 8> kOpenCost = {1, 1, 1, 1, 1, 1, 1, 1};

    /// Item i's mask of room r: 6 rows (row 0 first) of 6 cells.
    using Mask = std::array<std::array<uint8_t, 6>, 6>;
    static const Mask& targetMask(int room, int item);

    // --- model ----------------------------------------------------------------------------------

    static int endTime;
    /// The room of the board last built.
    static int m_index;
    /// Set while a found item is on its way into its room view.
    static bool bCollectBlock;
    /// Set after a placement, so that closing the room view rebuilds the board.
    static bool bReStart;
    /// Which of the shop (0) and the ticket offer (1) a tap without tickets opens next.
    static int m_shop_type;

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list (and the chain), so the next access reads the store.
    static void unloadConfigs();
    /// Entry i as stored (0 outside the list).
    static int config(int index);

    static int getSecondsLeft();
    /// The start of a run: [2, 0, kept, kept, 0 x 8, -1, -1, 1 x 36].
    static void reset();
    static int getTickets();
    /// Tickets = max(tickets + n, 0), saved; every grant of GameItem 62 lands here.
    static void addTickets(int n);
    /// The room read within 0..1, the chapter within 0..the room's count, the items found within
    /// 0..the room's items (a damaged list is repaired when the board opens).
    static int getRoom();
    static int getGuideStep();
    static void setGuideStep(int step);
    static int getRawIndex2();
    static void setRawIndex2(int step);
    static int getChapter();
    static int getItemsFound();
    /// The placed count of a room (10 + room).
    static int getPlacedCount(int room);
    static int getFlag(int index);
    static bool isBlockClosed(int j);
    /// Row and column of the target; a value outside -1..N-1 reads as -1.
    static eng::Vec2 getTargetCell();
    static int getItemCount();
    static int getChapterSize();
    static int getChapterProgress();
    static int getOpenCost();
    static bool hasEnoughTickets();
    struct OpenCapacity
    {
        int opens = 0;
        int progress = 1;
        int nextCost = 1;
    };
    static OpenCapacity getOpenCapacity();
    static void markBlockOpen(int j);
    /// Target row and column := -1, saved.
    static void clearTarget();
    static void setBought(int index);
    /// The pack and both chests back to 0: the pack is on sale again.
    static void clearShop();
    /// The board size of the current item, 2..6.
    static int boardSize();
    /// Chooses the target cell when unset and returns where the board picture stands.
    static eng::Vec2 placeTarget(eng::Size pictureSize);
    /// The 6 x 6 target cells of the current item around its target, with opened boxes cleared.
    static std::array<std::array<int, 6>, 6> targetCells();
    static eng::Vec2 cellCenter(int row, int col, int n);
    /// A box open: its target cell, one ticket and its flag, saved.
    static void openBox(int j);
    /// The item's next: found + 1, target unset, boxes closed, the room's placed count + 1 and
    /// the chapter on at a chapter's end. True when the chapter moved.
    static bool advance();
    static bool advanceChapter();
    /// The room's completion: chapter, items and target reset, the other room current.
    static void completeRoom();
    /// The repair on opening the board: room 1 done, or a damaged room, items or chapter.
    static void repairOnOpen();
    /// 9 in 100 opens pay 1000 coins (2000 one time in four); none at board guide step 1. 0 for none.
    static int tryBonusCoins();
    static bool shouldShowPopup();
    static std::vector<Item> chapterRewards(int room, int chapter);
    /// The room's top rewards, the coin amount as coins.
    static std::vector<Item> topRewards(int room);
    /// The offer pack k (0..3) as paid (item 21 as coins), or as listed.
    static std::vector<Item> offerPack(int pack, bool asPaid = true);
    /// The paid shop pack (30000 coins, 5 tickets, 2 x item 1).
    static std::vector<Item> shopPack();
    /// Chest 1 or 2 of the shop.
    static std::vector<Item> shopChest(int chest);

    /// The stage of a found item's chain, stored under kChainKey.
    enum class ChainStage
    {
        None = 0,
        Found = 1,   // the item is found; its coins are not paid
        Paid = 2,    // coins paid; the item is not placed
        Chapter = 3, // placed, a chapter done; its rewards are not paid
        Top = 4,     // the room is done; its top reward is not paid
    };
    struct PendingChain
    {
        ChainStage stage = ChainStage::None;
        int amount = 0; // the item's coins before any doubling
        bool doubled = false;
        int room = 0;
        int chapter = 0; // the chapter whose rewards are owed
    };
    static PendingChain pendingChain();
    static void setPendingChain(const PendingChain& chain);
    /// Rolls the found item's coins: 1000 for the first two items, else 1000..6000 in steps of
    /// 100; doubled in 9 of 100.
    static PendingChain rollFind();
    /// Pays the found item's coins, then the chain waits for the placement (one batch).
    static int payFind();
    /// Pays the owed chapter rewards (and completes the room after its last chapter) in one batch;
    /// the items paid. Guarded: an owed chapter outside the room's table pays nothing.
    static std::vector<Item> payChapter();
    /// Pays the owed top reward in one batch; the items paid.
    static std::vector<Item> payTop();

    /// The board open in scene (the running scene when null), or null.
    static LayerDecorateHomeEvent* findBoard(const eng::Node* scene);
    /// Adds the popup make() builds to parent under the entry's name unless one is there; the
    /// popup, or null when one was there.
    static eng::Node* addPopupOnce(eng::Node* parent, int nameEntry, const std::function<eng::Node*()>& make);
    /// The owed shop and ticket-offer packs whose popups are not open: opened again.
    static void showOwedPacks(eng::Node* parent);

    // --- the board ------------------------------------------------------------------------------

    static LayerDecorateHomeEvent* create();
    ~LayerDecorateHomeEvent() override;
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeEvent"; }

    void buildBoard();
    void updateView();
    void updateTicketText();
    void tryShowChapterGuide();
    void tryShowButtonGuide();
    void onShopNotice();
    /// The tap on a closed box of the list (the touch path, and the tutorial's step 0).
    void openBlock(int listIndex);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    // --- for tests and the host -----------------------------------------------------------------
    bool isBusy() const { return busy_; }
    int size() const { return n_; }
    const std::vector<DecorateBlockData>& blocks() const { return blocks_; }
    const std::array<std::array<int, 6>, 6>& cells() const { return cells_; }
    eng::ui::Button* button(int tag) const;
    eng::ui::Text* ticketText() const { return ticketText_; }
    eng::ui::Text* roomText() const { return roomText_; }
    eng::Node* boardNode() const { return board_; }
    eng::Sprite* picture() const { return picture_; }
    /// The world point at the centre of box `listIndex` of the list.
    eng::Vec2 blockWorldCenter(int listIndex) const;

private:
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void noTicketFollowUp();
    void showChapterRewards(int chapter);
    /// Resumes a found item's chain left by an app that ended; true when one was resumed.
    bool resumeChain();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* board_ = nullptr;
    eng::Node* front_ = nullptr;
    eng::Node* chapterPanel_ = nullptr;
    eng::Node* roomButtonNode_ = nullptr;
    eng::Sprite* picture_ = nullptr;
    std::array<eng::Node*, 2> hints_{}; // 49, 2007
    std::array<eng::Node*, 2> topRows_{};
    std::array<eng::Node*, 2> titlePictures_{};
    eng::ui::Text* title_ = nullptr;
    std::array<eng::ui::Button*, 6> buttons_{};
    eng::ui::Button* shopButtonB_ = nullptr;
    eng::ui::Text* ticketText_ = nullptr;
    eng::ui::Text* roomText_ = nullptr;
    eng::ui::Text* chapterText_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::ProgressBar* chapterBar_ = nullptr;
    std::array<eng::Node*, 2> roomSkins_{};
    std::array<eng::Node*, 4> rewardSlots_{};
    std::array<eng::Skeleton*, 4> scissors_{};
    std::array<eng::Skeleton*, 4> cloths_{};
    eng::Ptr<eng::TouchListener> listener_;
    std::vector<DecorateBlockData> blocks_;
    std::array<std::array<int, 6>, 6> cells_{};
    bool busy_ = true;
    int n_ = 2;
    float s_ = 1;
    int touched_ = -1;
    int shownChapter_ = -1;
};
