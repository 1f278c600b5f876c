// The decorate-home event's model: its stored list, clock, tables, board geometry and the rules of
// opening, advancing, chapters and rooms, and the stored chain of a found item.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/OwedPurchases.h"
#include "src/core/StarList.h"
#include "src/core/TimedEventState.h"
#include "src/core/StringTable.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomePackBought.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string_view>

namespace
{

using D = LayerDecorateHomeEvent;

// Built on the first call and kept, so each accessor below reaches the same list, clock and ticket
// count.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::DecorateHome, D::kWindow, D::endTime,
                             {.key = D::kKey,
                              .count = D::kConfigCount,
                              .ticketsSlot = D::kTicketsSlot,
                              .guideSlot = D::kIconGuideSlot,
                              .shownKey = "DecorateHome_run_showtime"});
    return s;
}

// Slot constants such as kRoomSlot, kFoundSlot and kFirstBoxSlot are indices into this list.
StarList& configs()
{
    return state().list();
}

// stage, amount, doubled, room, chapter
StarList& chain()
{
    // Kept under a key of its own, apart from configs(), so the pay steps of a find do not depend
    // on the event slots, which advance() and completeRoom() rewrite.
    static StarList list(D::kChainKey, 5);
    return list;
}

// The masks, rows from mask row 0, '#' for a cell of the item.
constexpr const char* kMaskRows[D::kRooms][D::kMaxItems] = {
    {"##/##",      ".##/###/###",      ".#/###/###",  "###",         ".##/.##/.##", "#",          "##/###/.##",
     ".##/.##/.#", "#####/#####/.###", "#/#/#",       "###/###/###", "###/###/###", "#",          "#####",
     "##/##/###",  "##/.#/###/###/##", "###/###/###", "###/###/###", ".#/###/.##",  ".##/###/.#", ".##/###/.#"},
    {"##/##",
     "###/###",
     "###/###/###",
     "###/###/###/###/###",
     "###/###/.#",
     "###/###/###",
     "####/####/.#.#",
     "#/#####/...##",
     "###/###/###",
     "#####/#####/#####",
     "###/###/###",
     "###/###/#.#",
     "..##/#####/.###",
     "###/###/###",
     "",
     "",
     "",
     "",
     "",
     "",
     ""},
};

// A '/' starts the next row, and cells the text does not reach stay 0. For ".##/###/###" row 0
// becomes 0,1,1 and rows 1 and 2 become 1,1,1.
D::Mask parseMask(std::string_view rows)
{
    D::Mask mask{};
    size_t row = 0, col = 0;
    for (char c : rows)
    {
        if (c == '/')
        {
            ++row;
            col = 0;
            continue;
        }
        // Cells past the 6x6 mask are dropped instead of being written outside the array.
        if (row < 6 && col < 6)
            mask[row][col] = c == '#' ? 1 : 0;
        ++col;
    }
    return mask;
}

// Parsed once and held by a static, so the references targetMask() hands out stay valid.
const std::array<std::array<D::Mask, D::kMaxItems>, D::kRooms>& masks()
{
    static const auto table = []
    {
        std::array<std::array<D::Mask, D::kMaxItems>, D::kRooms> t{};
        for (int r = 0; r < D::kRooms; ++r)
            for (int i = 0; i < D::kMaxItems; ++i)
                t[size_t(r)][size_t(i)] = parseMask(kMaskRows[r][i]);
        return t;
    }();
    return table;
}

// Every value but 1 reads as room 0, which keeps the result fit to index the two-room tables.
int roomOf(int room)
{
    return room == 1 ? 1 : 0;
}

// The second modulo keeps the index in 0..3 for negative rooms too: -1 % 4 is -1, plus 4 is 3.
int itemsOf(int room)
{
    return D::kItemsPerRoom[size_t(((room % 4) + 4) % 4)];
}

/// Sets indices 7, 8, 9 to 0, the target to -1 and every box closed.
void clearRoomProgress(std::vector<int>& v)
{
    // Works on the caller's copy, so nothing is stored until that copy is assigned. A box value of
    // 1 means closed and 0 means open, as isBlockClosed() and markBlockOpen() read and write it.
    v[7] = v[8] = v[9] = 0;
    v[D::kTargetRowSlot] = v[D::kTargetColSlot] = -1;
    for (int j = 0; j < D::kBoxes; ++j)
        v[size_t(D::kFirstBoxSlot + j)] = 1;
}

std::vector<int> values()
{
    // The copy is padded with zeros up to kConfigCount and never shortened, so callers can index
    // the named slots directly even when a shorter list was stored.
    std::vector<int> v = configs().values();
    v.resize(size_t(std::max<size_t>(v.size(), D::kConfigCount)), 0);
    return v;
}

// Takes the list by value, so the caller's own items keep the bag. Only the item kind changes; the
// count stays.
std::vector<Item> coinsAsCoins(std::vector<Item> items)
{
    for (Item& item : items)
        if (item.item == GameItem::CoinBag)
            item.item = GameItem::Coins;
    return items;
}

} // namespace

int LayerDecorateHomeEvent::endTime = 0;
// The room that getChapterSize() and getChapterProgress() go by; it is separate from the stored
// room behind getRoom().
int LayerDecorateHomeEvent::m_index = 0;
bool LayerDecorateHomeEvent::bCollectBlock = false;
bool LayerDecorateHomeEvent::bReStart = false;
int LayerDecorateHomeEvent::m_shop_type = 0;

// The room folds to 0 or 1 and the item is clamped to the table, so out-of-range arguments still
// yield a mask.
const LayerDecorateHomeEvent::Mask& LayerDecorateHomeEvent::targetMask(int room, int item)
{
    return masks()[size_t(roomOf(room))][size_t(std::clamp(item, 0, kMaxItems - 1))];
}

// Loads the event list alone, while unloadConfigs() drops the chain list as well.
void LayerDecorateHomeEvent::loadConfigs()
{
    configs().load();
}

void LayerDecorateHomeEvent::saveConfigs()
{
    configs().save();
}

void LayerDecorateHomeEvent::unloadConfigs()
{
    configs().unload();
    chain().unload();
}

int LayerDecorateHomeEvent::config(int index)
{
    return configs().get(index);
}

int LayerDecorateHomeEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerDecorateHomeEvent::reset()
{
    std::vector<int> v(kConfigCount, 0);
    // The remaining slots start at 0, which means room 0 and chapter 0. For boxes 0 would mean
    // open, and for the target it would mean row 0, column 0, so clearRoomProgress() has to run
    // before the list is handed over.
    v[kTicketsSlot] = 2;
    clearRoomProgress(v);
    state().restart(std::move(v), {kBoardGuideSlot});
    // A chain of the last run ends with it (its coins were paid or are lost with the run's items).
    chain().assign({0, 0, 0, 0, 0});
}

int LayerDecorateHomeEvent::getTickets()
{
    return state().tickets();
}

// A negative n spends tickets; openBox() uses it that way.
void LayerDecorateHomeEvent::addTickets(int n)
{
    state().addTickets(n);
}

// The result is folded to 0 or 1. Code that must notice a damaged room number reads the slot
// itself, as repairOnOpen() does.
int LayerDecorateHomeEvent::getRoom()
{
    return roomOf(configs().get(kRoomSlot));
}

int LayerDecorateHomeEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerDecorateHomeEvent::setGuideStep(int step)
{
    state().setGuideStep(step);
}

int LayerDecorateHomeEvent::getRawIndex2()
{
    return configs().get(kBoardGuideSlot);
}

void LayerDecorateHomeEvent::setRawIndex2(int step)
{
    configs().set(kBoardGuideSlot, step);
}

// The upper bound is the chapter count, not the last index: after a room's last chapter is
// finished the slot stands one past the end until completeRoom() resets it.
int LayerDecorateHomeEvent::getChapter()
{
    return std::clamp(configs().get(kChapterSlot), 0, kChapterCount[getRoom()]);
}

// Can equal the room's item count once all are found, so code that indexes a per-item table limits
// it to count - 1 first.
int LayerDecorateHomeEvent::getItemsFound()
{
    return std::clamp(configs().get(kFoundSlot), 0, itemsOf(getRoom()));
}

// The two rooms have neighbouring slots. Finishing room 0 keeps its count; finishing room 1 zeroes
// both.
int LayerDecorateHomeEvent::getPlacedCount(int room)
{
    return configs().get(kPlacedSlot + roomOf(room));
}

// Index 0 reads as 0 without looking at the list.
int LayerDecorateHomeEvent::getFlag(int index)
{
    return index == 0 ? 0 : configs().get(index);
}

// An index outside the boxes counts as not closed.
bool LayerDecorateHomeEvent::isBlockClosed(int j)
{
    return j >= 0 && j < kBoxes && configs().get(kFirstBoxSlot + j) != 0;
}

// The vector carries a cell, not a position: x is the row and y the column. If either value does
// not fit the current board both become -1; a stored row 5 on a 4x4 board thus reads as unset, and
// placeTarget() picks a new cell.
eng::Vec2 LayerDecorateHomeEvent::getTargetCell()
{
    const int n = boardSize();
    int row = configs().get(kTargetRowSlot);
    int col = configs().get(kTargetColSlot);
    if (row < -1 || row >= n || col < -1 || col >= n)
    {
        ENG_LOGW("%s: target (%d, %d) outside the %dx%d board reads as unset", kKey, row, col, n, n);
        row = col = -1;
    }
    return {float(row), float(col)};
}

int LayerDecorateHomeEvent::getItemCount()
{
    return itemsOf(getRoom());
}

// The clamp lets the one-past-the-end chapter of a finished room still read the last table entry.
int LayerDecorateHomeEvent::getChapterSize()
{
    const int room = roomOf(m_index);
    return kChapterSizes[room][std::clamp(configs().get(kChapterSlot), 0, kChapters - 1)];
}

// Takes the sizes of the finished chapters off the total found. If chapter 0 held 3 items and 5
// were found, progress in chapter 1 would be 2.
int LayerDecorateHomeEvent::getChapterProgress()
{
    const int room = roomOf(m_index);
    int progress = getItemsFound();
    const int chapter = std::clamp(configs().get(kChapterSlot), 0, kChapters);
    for (int c = 0; c < chapter && c < kChapters; ++c)
        progress -= kChapterSizes[room][c];
    return progress;
}

// Reads the raw slot, and a room outside the cost table costs 1 ticket.
int LayerDecorateHomeEvent::getOpenCost()
{
    const int room = configs().get(kRoomSlot);
    return room >= 0 && room < int(kOpenCost.size()) ? kOpenCost[size_t(room)] : 1;
}

bool LayerDecorateHomeEvent::hasEnoughTickets()
{
    return getTickets() >= getOpenCost();
}

// Whole openings only: 7 tickets at a cost of 3 would give 2.
LayerDecorateHomeEvent::OpenCapacity LayerDecorateHomeEvent::getOpenCapacity()
{
    const int cost = getOpenCost();
    return {getTickets() / cost, 1, cost};
}

// The range check keeps a bad index from overwriting slots that belong to something else.
void LayerDecorateHomeEvent::markBlockOpen(int j)
{
    if (j >= 0 && j < kBoxes)
        configs().set(kFirstBoxSlot + j, 0);
}

void LayerDecorateHomeEvent::clearTarget()
{
    // One batch, so the row and the column are written together.
    eng::KeyValueStore::Batch batch;
    configs().set(kTargetRowSlot, -1);
    configs().set(kTargetColSlot, -1);
    batch.commit();
}

void LayerDecorateHomeEvent::clearShop()
{
    eng::KeyValueStore::Batch batch;
    for (int i = 4; i <= 6; ++i)
        configs().set(i, 0);
    batch.commit();
}

// index is the position in the stored list itself; no offset is added.
void LayerDecorateHomeEvent::setBought(int index)
{
    configs().set(index, 1);
}

// Boxes per side for the item now being looked for. Once all items are found the last item's board
// is kept. The limit of 6 matches the mask size, and the lower limit keeps n usable as a divisor.
int LayerDecorateHomeEvent::boardSize()
{
    const int n = blockRowCol[getRoom()][std::clamp(getItemsFound(), 0, getItemCount() - 1)];
    return std::clamp(n, 2, 6);
}

// The board measures 572 by 474 at every n, shifted by -3 on both axes. For n = 4, row 0, column
// 1: s is 0.5, x is 1.5 * 143 - 3 = 211.5 and y is 0.5 * 118.5 - 3 = 56.25.
eng::Vec2 LayerDecorateHomeEvent::cellCenter(int row, int col, int n)
{
    const float s = 2.0f / float(n);
    return {(float(col) + 0.5f) * 286 * s - 3, (float(row) + 0.5f) * 237 * s - 3};
}

// Returns the position for the current item's picture of the given size. The random choice is made
// once per item and stored, so later calls lead back to the same cell until advance() or
// clearTarget() unsets it.
eng::Vec2 LayerDecorateHomeEvent::placeTarget(eng::Size size)
{
    const int room = getRoom();
    const int item = getItemsFound();
    const int n = boardSize();
    const eng::Vec2 target = getTargetCell();
    const bool unset = target.x < 0 || target.y < 0;
    const auto save = [](int row, int col)
    {
        eng::KeyValueStore::Batch batch;
        configs().set(kTargetRowSlot, row);
        configs().set(kTargetColSlot, col);
        batch.commit();
    };
    // Small boards use fixed positions. Cell (0, 0) is stored so that the target no longer reads
    // as unset and targetCells() starts from the top left corner.
    if (n == 2 || (room == 1 && n == 3))
    {
        if (unset)
            save(0, 0);
        if (room == 1 && item == 0)
            return {222, 190};
        if (room == 1 && item == 1)
            return {267, 300};
        return {267, 239};
    }
    if (!unset)
        return cellCenter(int(target.x), int(target.y), n);
    // Keeps the cells around which the whole picture fits on the board. With n = 4 and a width of
    // 286, x must lie in 140..427; the column centres are 68.5, 211.5, 354.5 and 497.5, so columns
    // 1 and 2 remain.
    std::vector<std::pair<int, int>> candidates;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
        {
            const eng::Vec2 c = cellCenter(row, col, n);
            if (c.x >= size.width / 2 - 3 && c.x <= 570 - size.width / 2 && c.y >= size.height / 2 - 3 &&
                c.y <= 472 - size.height / 2)
                candidates.emplace_back(row, col);
        }
    if (candidates.empty())
    {
        save(0, 0);
        return {267, 239};
    }
    const auto [row, col] = candidates[size_t(randomInt()) % candidates.size()];
    save(row, col);
    return cellCenter(row, col, n);
}

// Lays the item's mask on the board around the stored target, then blanks what closed boxes hide.
// A nonzero cell is therefore a part of the item under an opened box.
std::array<std::array<int, 6>, 6> LayerDecorateHomeEvent::targetCells()
{
    std::array<std::array<int, 6>, 6> cells{};
    const int room = getRoom();
    const int item = getItemsFound();
    const int n = boardSize();
    const Mask& mask = targetMask(room, std::min(item, getItemCount() - 1));
    int w = 0, h = 0;
    for (int j = 0; j < 6; ++j)
    {
        // w ends as the largest count of filled cells in a mask row and h as the largest in a
        // column; half of each leads from the target cell to the top left corner. A 3x3 item at
        // row 2, column 2 starts at row 1, column 1.
        int inRow = 0, inCol = 0;
        for (int k = 0; k < 6; ++k)
        {
            inRow += mask[size_t(j)][size_t(k)] != 0;
            inCol += mask[size_t(k)][size_t(j)] != 0;
        }
        w = std::max(w, inRow);
        h = std::max(h, inCol);
    }
    const eng::Vec2 target = getTargetCell();
    const int row = std::max(int(target.x), 0);
    const int col = std::max(int(target.y), 0);
    int r = std::max(row - h / 2, 0);
    int c0 = std::max(col - w / 2, 0);
    if (room == 1 && item == 1)
    {
        // This item ignores the stored target: its two-row mask starts at row 1, column 0.
        r = 1;
        c0 = 0;
    }
    for (int j = 0; j < 6; ++j)
    {
        bool set = false;
        for (int k = 0; k < 6; ++k)
        {
            const int v = mask[size_t(j)][size_t(k)];
            if (v == 0 || r >= n || c0 + k >= n)
                continue;
            cells[size_t(r)][size_t(c0 + k)] = v;
            set = true;
        }
        // The board row moves on only after a mask row that placed a cell, so blank mask rows
        // leave no gap.
        if (set)
            ++r;
    }
    // Boxes are numbered row by row: with n = 4, box 6 is row 1, column 2.
    for (int j = 0; j < n * n; ++j)
        if (!isBlockClosed(j))
            cells[size_t(j / n)][size_t(j % n)] = 0;
    return cells;
}

// Expects a closed box and enough tickets, since neither is tested here. The price and the opened
// box go into one batch so that they are stored together.
void LayerDecorateHomeEvent::openBox(int j)
{
    eng::KeyValueStore::Batch batch;
    addTickets(-getOpenCost());
    markBlockOpen(j);
    batch.commit();
}

// Moves on only when the found count equals a chapter's running end. With sizes 3 and 4 the ends
// are 3 and 7, so 7 found moves and 5 does not. Call it once per find: a second call at the same
// count would move again.
bool LayerDecorateHomeEvent::advanceChapter()
{
    const int room = getRoom();
    const int found = configs().get(kFoundSlot);
    int end = 0;
    for (int c = 0; c < kChapterCount[room]; ++c)
    {
        end += kChapterSizes[room][c];
        if (found == end)
        {
            configs().set(kChapterSlot, std::max(configs().get(kChapterSlot) + 1, 0));
            return true;
        }
    }
    return false;
}

// Counts the find and prepares a fresh board for the next item. Returns true when the find also
// finished a chapter.
bool LayerDecorateHomeEvent::advance()
{
    eng::KeyValueStore::Batch batch;
    std::vector<int> v = values();
    v[kFoundSlot] += 1;
    v[kTargetRowSlot] = v[kTargetColSlot] = -1;
    for (int j = 0; j < kBoxes; ++j)
        v[size_t(kFirstBoxSlot + j)] = 1;
    const size_t placed = size_t(kPlacedSlot + getRoom());
    // Anything below -1 restarts at 0; otherwise one is added, so -1 becomes 0 and 4 becomes 5.
    v[placed] = v[placed] < -1 ? 0 : v[placed] + 1;
    configs().assign(std::move(v));
    // Must follow the assign, because advanceChapter() reads the new found count from the stored
    // list.
    const bool moved = advanceChapter();
    batch.commit();
    return moved;
}

// The rooms alternate: room 0 leads to room 1, and room 1 leads back to room 0 with both placed
// counts cleared.
void LayerDecorateHomeEvent::completeRoom()
{
    std::vector<int> v = values();
    clearRoomProgress(v);
    if (roomOf(v[kRoomSlot]) == 1)
    {
        v[kRoomSlot] = 0;
        v[kPlacedSlot] = v[kPlacedSlot + 1] = 0;
    }
    else
        v[kRoomSlot] = 1;
    configs().assign(std::move(v));
}

// Sends the event back to the start of room 0 in two cases: room 1 with 14 or more items found, or
// stored numbers the tables cannot show. Otherwise nothing is written.
void LayerDecorateHomeEvent::repairOnOpen()
{
    std::vector<int> v = values();
    const int room = v[kRoomSlot];
    const int found = v[kFoundSlot];
    const int chapter = v[kChapterSlot];
    const bool roomOneDone = room == 1 && found >= 14;
    // A found count or chapter equal to its limit is valid: that is the state between a room's
    // last find and completeRoom().
    const bool damaged = (room != 0 && room != 1) || found < 0 || found > itemsOf(roomOf(room)) || chapter < 0 ||
                         chapter > kChapterCount[roomOf(room)];
    if (!roomOneDone && !damaged)
        return;
    if (damaged)
        ENG_LOGW("%s: room %d, items %d, chapter %d cannot be shown; room 0 starts afresh", kKey, room, found, chapter);
    // v is a copy of the whole list, so slots not changed here keep their values.
    clearRoomProgress(v);
    v[kRoomSlot] = 0;
    v[kPlacedSlot] = v[kPlacedSlot + 1] = 0;
    configs().assign(std::move(v));
}

// Only picks the amount; paying it is up to the caller. Rolls 91 to 99 pass, and then one in four
// gives 2000 and the rest 1000. No bonus is given while the board guide slot is 1.
int LayerDecorateHomeEvent::tryBonusCoins()
{
    if (randomInt() % 100 < 91)
        return 0;
    if (getRawIndex2() == 1)
        return 0;
    return (randomInt() & 3) == 0 ? 2000 : 1000;
}

bool LayerDecorateHomeEvent::shouldShowPopup()
{
    const int last = state().popupShownAt();
    const int left = getSecondsLeft();
    if (left < 1)
        return false;
    // Below this many seconds the popup needs enough tickets for one opening; with more time left
    // it may show without them.
    if (left < 172786 && !hasEnoughTickets())
        return false;
    // A last time of 0 counts as not shown yet; otherwise more than 900 seconds must have passed.
    return last == 0 || getGameTime() - last > 900;
}

// Empty entries are left out, so the list can be shorter than four. An unknown room or chapter
// gives an empty list, and payChapter() then grants nothing.
std::vector<Item> LayerDecorateHomeEvent::chapterRewards(int room, int chapter)
{
    std::vector<Item> items;
    if (room < 0 || room >= kRooms || chapter < 0 || chapter >= kChapterCount[room])
    {
        ENG_LOGW("decorate home: no chapter %d in room %d; its rewards are skipped", chapter, room);
        return items;
    }
    for (int i = 0; i < 4; ++i)
        if (chapterRewardItems[room][chapter][i] != GameItem::None && chapterRewardItemsCounts[room][chapter][i] > 0)
            items.push_back({chapterRewardItems[room][chapter][i], chapterRewardItemsCounts[room][chapter][i]});
    return items;
}

// Bags are turned into coins here, so the list payTop() grants and returns holds plain coins.
std::vector<Item> LayerDecorateHomeEvent::topRewards(int room)
{
    if (room < 0 || room >= kRooms)
    {
        ENG_LOGW("decorate home: no room %d; its top reward is skipped", room);
        return {};
    }
    std::vector<Item> items;
    for (int i = 0; i < 3; ++i)
        items.push_back({topRewardItems[room][i], topRewardItemsCounts[room][i]});
    return coinsAsCoins(items);
}

// With asPaid the bag is listed as the coins it stands for; without it the bag stays as
// packItems() gives it.
std::vector<Item> LayerDecorateHomeEvent::offerPack(int pack, bool asPaid)
{
    std::vector<Item> items = LayerDecorateHomePackBought::packItems(pack);
    return asPaid ? coinsAsCoins(items) : items;
}

std::vector<Item> LayerDecorateHomeEvent::shopPack()
{
    return {{shopRewardItems[0][0], shopRewardItemsCount[0][0]},
            {shopRewardItems[0][1], shopRewardItemsCount[0][1]},
            {shopRewardItems[0][2], shopRewardItemsCount[0][2]}};
}

// Row 0 of the shop tables belongs to shopPack(), so a chest number is held to rows 1 and 2.
std::vector<Item> LayerDecorateHomeEvent::shopChest(int chest)
{
    const int k = std::clamp(chest, 1, 2);
    std::vector<Item> items;
    for (int i = 0; i < 4; ++i)
        items.push_back({shopRewardItems[k][i], shopRewardItemsCount[k][i]});
    return items;
}

// --- the chain of a found item ---------------------------------------------------------------------

LayerDecorateHomeEvent::PendingChain LayerDecorateHomeEvent::pendingChain()
{
    // An unknown stage returns this default chain, which is also what the pay methods store when
    // nothing is left to pay.
    PendingChain c;
    const int stage = chain().get(0);
    if (stage < 0 || stage > int(ChainStage::Top))
    {
        ENG_LOGW("%s: stage %d is not a step of the chain; read as none", kChainKey, stage);
        return c;
    }
    c.stage = ChainStage(stage);
    // 6000 is the most rollFind() can give, 1000 + 100 * 50; doubling is kept as a flag and
    // applied in payFind().
    c.amount = std::clamp(chain().get(1), 0, 6000);
    c.doubled = chain().get(2) != 0;
    c.room = chain().get(3);
    c.chapter = chain().get(4);
    return c;
}

// The order must match the indices pendingChain() reads.
void LayerDecorateHomeEvent::setPendingChain(const PendingChain& c)
{
    chain().assign({int(c.stage), c.amount, c.doubled ? 1 : 0, c.room, c.chapter});
}

// Only rolls the values: nothing is stored or paid until setPendingChain() and payFind() run.
LayerDecorateHomeEvent::PendingChain LayerDecorateHomeEvent::rollFind()
{
    PendingChain c;
    c.stage = ChainStage::Found;
    c.room = getRoom();
    // With at most one item found the amount is fixed. Later it runs from 1000 to 6000 in steps of
    // 100; a roll of 37 gives 4700.
    c.amount = getItemsFound() <= 1 ? 1000 : 1000 + 100 * (randomInt() % 51);
    // Rolls 91 to 99 double, 9 in 100.
    c.doubled = randomInt() % 100 > 90;
    return c;
}

// The stage is the guard against paying twice: the coins and the move to Paid share one batch, and
// a later call sees Paid and returns 0. An amount of 2500 with the flag set pays 5000.
int LayerDecorateHomeEvent::payFind()
{
    PendingChain c = pendingChain();
    if (c.stage != ChainStage::Found)
        return 0;
    const int paid = c.doubled ? 2 * c.amount : c.amount;
    eng::KeyValueStore::Batch batch;
    CoinBalance::addCoins(paid);
    c.stage = ChainStage::Paid;
    setPendingChain(c);
    if (!batch.commit())
    {
        ENG_LOGE("decorate home: the found item's coins could not be written");
        return 0;
    }
    return paid;
}

// Grants the chapter's items and moves the chain on in the same batch. After the room's last
// chapter the chain waits at Top for payTop(); after the others it is emptied. A failed commit
// returns no items.
std::vector<Item> LayerDecorateHomeEvent::payChapter()
{
    PendingChain c = pendingChain();
    if (c.stage != ChainStage::Chapter)
        return {};
    const std::vector<Item> items = chapterRewards(c.room, c.chapter);
    const bool last = c.room >= 0 && c.room < kRooms && c.chapter == kChapterCount[c.room] - 1;
    eng::KeyValueStore::Batch batch;
    for (const Item& item : items)
        GameItemStore::grantItem(item);
    if (last)
    {
        // Switches the stored room now, while c.room keeps the finished one for the top reward.
        completeRoom();
        c.stage = ChainStage::Top;
    }
    else
        c = {};
    setPendingChain(c);
    if (!batch.commit())
    {
        ENG_LOGE("decorate home: the chapter rewards could not be written");
        return {};
    }
    return items;
}

std::vector<Item> LayerDecorateHomeEvent::payTop()
{
    const PendingChain c = pendingChain();
    if (c.stage != ChainStage::Top)
        return {};
    // Goes by the room in the chain, since getRoom() already names the next room at this stage.
    const std::vector<Item> items = topRewards(c.room);
    eng::KeyValueStore::Batch batch;
    for (const Item& item : items)
        GameItemStore::grantItem(item);
    setPendingChain({});
    if (!batch.commit())
    {
        ENG_LOGE("decorate home: the top reward could not be written");
        return {};
    }
    return items;
}

// A null scene means the running one; the result is nullptr when there is no scene.
LayerDecorateHomeEvent* LayerDecorateHomeEvent::findBoard(const eng::Node* scene)
{
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    return scene ? scene->childAs<LayerDecorateHomeEvent>(getTableString(kNameEntry)) : nullptr;
}

// make runs only if the parent has no child of that name yet. nullptr means nothing was added, be
// it for a missing parent, an existing popup or a make that gave none.
eng::Node* LayerDecorateHomeEvent::addPopupOnce(eng::Node* parent, int nameEntry,
                                                const std::function<eng::Node*()>& make)
{
    if (!parent)
        return nullptr;
    const std::string name = getTableString(nameEntry);
    if (parent->childByName(name))
        return nullptr;
    eng::Node* popup = make();
    if (popup)
        parent->addChild(popup, 0, name);
    return popup;
}
