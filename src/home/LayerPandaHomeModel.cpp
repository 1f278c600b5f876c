// The panda home model: the stored list, the tables, the board geometry and the rules.

#include "src/home/LayerPandaHome.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string_view>

namespace
{

using P = LayerPandaHome;

// Indices of the stored list.
enum Index : int
{
    // These numbers are the saved layout: moving one makes existing saves read a different value.
    // The block states follow from P::kFirstBlock on.
    kTickets = 0,
    kPictureNumber = 1,
    kGuideStep = 2,
    kBought = 3,
    kPack2 = 4,
    kPack3 = 5,
    // Written as 0 by reset and restartCycle; it keeps the indices after it in place.
    kUnused = 6,
    kChapter = 7,
    kFound = 8,
    kAlbum = 9,
    kTargetRow = 10,
    kTargetColumn = 11,
};

TimedEventState& state()
{
    // One shared state, built on the first call; configs() and the timing functions all go through
    // it.
    static TimedEventState s(EActivitiesType::PandaHome, P::kWindow, P::endTime,
                             {.key = P::kKey, .count = P::kConfigCount, .shownKey = "pandaHome_run_showtime"});
    return s;
}

/// The list as stored; loaded() is the list once its values were checked.
StarList& configs()
{
    return state().list();
}

/// The record of the find in progress: stage, base amount, doubled.
StarList& findRecord()
{
    static StarList list(P::kFindKey, 3);
    return list;
}

/// Values the screens index tables with are kept in range once the list is read: a bad picture
/// or chapter reads as 0 and a target outside the board as unset, so it is chosen anew.
void validate()
{
    StarList& list = configs();
    const auto fix = [&list](int index, int value, const char* what)
    {
        // Logged before the set, while the list still holds the bad value.
        ENG_LOGW("%s: %s %d at index %d is out of range; read as %d", P::kKey, what, list.get(index), index, value);
        list.set(index, value);
    };
    const int found = list.get(kFound);
    // The full count of 30 is valid: it is the state between the last picture and restartCycle.
    // The chapter may likewise equal kChapters.
    if (found < 0 || found > P::kPictures)
        fix(kFound, 0, "pictures found");
    const int chapter = list.get(kChapter);
    if (chapter < 0 || chapter > P::kChapters)
        fix(kChapter, 0, "chapter");
    // Read after the picture count was corrected, so the targets are checked against the board
    // that will be used. With 0 found the board is 2 x 2 and a stored row of 4 becomes -1.
    const int n = P::boardSize(list.get(kFound));
    for (int index : {kTargetRow, kTargetColumn})
    {
        const int v = list.get(index);
        if (v < -1 || v >= n)
            fix(index, -1, "target");
    }
    if (list.get(kTickets) < 0)
        fix(kTickets, 0, "tickets");
}

StarList& loaded()
{
    // The list is loaded and checked at first use, so the getters work without an earlier
    // loadConfigs call.
    StarList& list = configs();
    if (!list.isLoaded())
    {
        list.load();
        validate();
    }
    return list;
}

int value(int index)
{
    return loaded().get(index);
}

void closeAllBlocks(std::vector<int>& v)
{
    // A stored 1 is a closed block and 0 an open one; this closes every block slot, also those
    // outside a smaller board.
    for (int i = P::kFirstBlock; i < P::kConfigCount; ++i)
        v[size_t(i)] = 1;
}

// Builds a mask from text: '#' fills a cell, '/' starts the next row and other characters leave a
// cell empty. Short rows and missing rows stay empty, and cells past kGrid are dropped. In
// ".#/###/.#" the first row fills column 1 alone.
constexpr P::Mask mask(std::string_view rows)
{
    P::Mask m{};
    int r = 0;
    int c = 0;
    for (char ch : rows)
    {
        if (ch == '/')
        {
            ++r;
            c = 0;
            continue;
        }
        if (r < P::kGrid && c < P::kGrid)
            m[size_t(r * P::kGrid + c)] = ch == '#' ? 1 : 0;
        ++c;
    }
    return m;
}

constexpr P::Mask kOne = mask("#");
constexpr P::Mask kRow3 = mask("###");
constexpr P::Mask kCross = mask(".#/###/.#");
constexpr P::Mask kThreeTwo = mask("###/###/.#");
constexpr P::Mask kSquare3 = mask("###/###/###");

/// Width (most cells in a mask row) and height (most cells in a mask column) of a mask.
std::pair<int, int> extent(const P::Mask& m)
{
    int w = 0;
    int h = 0;
    // One pass measures both ways, taking i as a row and as a column. Filled cells are counted,
    // not the span: ".###/#####/#...#" gives width 5 and height 2, though it touches three rows.
    for (int i = 0; i < P::kGrid; ++i)
    {
        int inRow = 0;
        int inColumn = 0;
        for (int j = 0; j < P::kGrid; ++j)
        {
            inRow += m[size_t(i * P::kGrid + j)] != 0;
            inColumn += m[size_t(j * P::kGrid + i)] != 0;
        }
        w = std::max(w, inRow);
        h = std::max(h, inColumn);
    }
    return {w, h};
}

// Zero-based index of picture 22, which placeTarget and targetCells place by rules of its own.
constexpr int kPicture22 = 21;

} // namespace

// Cells per side of each picture's board, by zero-based picture: pictures 1 and 2 use 2 x 2,
// picture 11 uses 5 x 5.
const std::array<int, P::kPictures> LayerPandaHome::blockRowCol = {2, 2, 3, 3, 4, 4, 5, 5, 4, 4, 5, 5, 6, 6, 4,
                                                                   4, 5, 5, 6, 6, 6, 6, 6, 5, 6, 5, 6, 6, 6, 6};

// The cells each picture covers, in the same order as blockRowCol; the numbers at the side count
// from 1. Both pictures on 2 x 2 boards cover one cell, which targetCells relies on.
const std::array<P::Mask, P::kPictures> LayerPandaHome::targetItems = {
    kOne,                                              // 1
    kOne,                                              // 2
    kRow3,                                             // 3
    kOne,                                              // 4
    kOne,                                              // 5
    kOne,                                              // 6
    kOne,                                              // 7
    kOne,                                              // 8
    kOne,                                              // 9
    kRow3,                                             // 10
    kCross,                                            // 11
    mask("##/###/.##"),                                // 12
    kCross,                                            // 13
    mask("####/.####/.###"),                           // 14
    kThreeTwo,                                         // 15
    kOne,                                              // 16
    kOne,                                              // 17
    kThreeTwo,                                         // 18
    mask("###/###/###/###/##"),                        // 19
    mask("##/###/###"),                                // 20
    mask(".#/###/###"),                                // 21
    mask(".###/.###/..##/#####/#####/.####"),          // 22
    kSquare3,                                          // 23
    kOne,                                              // 24
    kOne,                                              // 25
    kOne,                                              // 26
    mask(".###/#####/#...#"),                          // 27
    mask(".##/###/###/###/.#"),                        // 28
    mask(".##/###/###"),                               // 29
    kThreeTwo,                                         // 30
};

// The sizes add up to 30. Their running totals 7, 14, 22 and 30 are also written out in
// advanceChapter and chapterOf, so these must be changed together.
const std::array<int, P::kChapters> LayerPandaHome::chapterSizes = {7, 7, 8, 8};
// Four entries per chapter, paired by position with the counts below: entry 5 is item 52 with
// count 2, the second reward of the second chapter.
const std::array<int, P::kChapters * 4> LayerPandaHome::chapterRewardItems = {11, 2, 3, 1, 11, 52, 4, 0,
                                                                              11, 2, 5, 1, 11, 52, 6, 0};
const std::array<int, P::kChapters * 4> LayerPandaHome::chapterRewardItemsCounts = {
    20000, 5, 1, 1, 20000, 2, 1, 1, 30000, 5, 1, 1, 30000, 2, 1, 1};
// Paired by position with the counts below; the popup treats entry 0 as the coin amount.
const std::array<int, 3> LayerPandaHome::topRewardItems = {21, 2, 1};
const std::array<int, 3> LayerPandaHome::topRewardItemsCounts = {100000, 5, 3};
// Each inner row is one set of three rewards, matched to the counts by the same two indices: row 2
// is 10 of item 52, 2000 of item 11 and 1 of item 5.
const std::array<std::array<int, 3>, 3> LayerPandaHome::shopRewardItems = {{{11, 52, 3}, {11, 4, 2}, {52, 11, 5}}};
const std::array<std::array<int, 3>, 3> LayerPandaHome::shopRewardItemsCount = {
    {{20000, 1, 2}, {3000, 2, 2}, {10, 2000, 1}}};

int LayerPandaHome::endTime = 0;
bool LayerPandaHome::bCollectBlock = false;

void LayerPandaHome::loadConfigs()
{
    // Loads even if the list is already loaded, so the check has to run again on the new values.
    configs().load();
    validate();
}

void LayerPandaHome::saveConfigs()
{
    loaded().save();
}

void LayerPandaHome::unloadConfigs()
{
    // The list and the find record are dropped together, as they describe one state between them.
    configs().unload();
    findRecord().unload();
    bCollectBlock = false;
}

int LayerPandaHome::getTickets()
{
    return value(kTickets);
}

int LayerPandaHome::getPictureNumber()
{
    return value(kPictureNumber);
}

int LayerPandaHome::getGuideStep()
{
    return value(kGuideStep);
}

void LayerPandaHome::setGuideStep(int step)
{
    loaded().set(kGuideStep, step);
}

int LayerPandaHome::getChapter()
{
    return value(kChapter);
}

int LayerPandaHome::getPicturesFound()
{
    return value(kFound);
}

int LayerPandaHome::getAlbumCount()
{
    return value(kAlbum);
}

bool LayerPandaHome::getFlag(int index)
{
    return value(index) != 0;
}

bool LayerPandaHome::isBlockClosed(int block)
{
    // Blocks are numbered over the full kGrid x kGrid area, whatever the size of the current
    // board. A number outside it reads as open.
    if (block < 0 || block >= kGrid * kGrid)
        return false;
    return value(kFirstBlock + block) != 0;
}

int LayerPandaHome::getTargetRow()
{
    return value(kTargetRow);
}

int LayerPandaHome::getTargetColumn()
{
    return value(kTargetColumn);
}

void LayerPandaHome::setTargetCell(int row, int column)
{
    // Row and column are written in one batch because placeTarget treats a target with either half
    // at -1 as unset.
    eng::KeyValueStore::Batch batch;
    loaded().set(kTargetRow, row);
    loaded().set(kTargetColumn, column);
    batch.commit();
}

int LayerPandaHome::getChapterSize()
{
    // After the last picture the chapter may read 4; the clamp then gives the size of the last
    // chapter, 8.
    return chapterSizes[size_t(std::clamp(getChapter(), 0, kChapters - 1))];
}

int LayerPandaHome::getChapterProgress()
{
    const int found = getPicturesFound();
    int first = 0;
    // Takes the chapter from the picture count, not from the stored chapter. With 16 found the
    // chapter index is 2, the two before it hold 14, and the progress is 2. With 30 found it is 8,
    // a full last chapter.
    for (int c = 0; c < chapterOf(found); ++c)
        first += chapterSizes[size_t(c)];
    return found - first;
}

int LayerPandaHome::getOpenCost()
{
    // One ticket per open for every picture.
    return 1;
}

bool LayerPandaHome::hasEnoughTickets()
{
    return getTickets() >= getOpenCost();
}

LayerPandaHome::OpenCapacity LayerPandaHome::getOpenCapacity()
{
    const int cost = getOpenCost();
    // The cost is a divisor, so getOpenCost must stay above 0. At a cost of 1, five tickets allow
    // five opens.
    return {getTickets() / cost, 1, cost};
}

void LayerPandaHome::addTickets(int n)
{
    loaded().addFloored(kTickets, n);
}

void LayerPandaHome::markBlockOpen(int block)
{
    if (block < 0 || block >= kGrid * kGrid)
        return;
    loaded().set(kFirstBlock + block, 0);
}

void LayerPandaHome::setBought(int index)
{
    // The index is a position in the whole stored list, so the caller must pass one of the flag
    // positions; another valid index would have its value replaced by 1.
    if (index < 0 || index >= kConfigCount)
    {
        ENG_LOGW("%s: setBought(%d) outside the list; ignored", kKey, index);
        return;
    }
    loaded().set(index, 1);
}

void LayerPandaHome::clearShopFlags()
{
    // The three flags are cleared in a copy and stored with one assign.
    std::vector<int> v = loaded().values();
    v[kBought] = v[kPack2] = v[kPack3] = 0;
    configs().assign(std::move(v));
}

// Starts the event from the beginning with two tickets, closed blocks and no target. The guide
// step is the one value carried over. The list and the emptied find record are written in one
// batch, so an old pending find does not meet a fresh list.
void LayerPandaHome::reset()
{
    const int step = value(kGuideStep);
    std::vector<int> fresh(size_t(kConfigCount), 0);
    fresh[kTickets] = 2;
    fresh[kPictureNumber] = 1;
    fresh[kGuideStep] = step;
    fresh[kTargetRow] = fresh[kTargetColumn] = -1;
    closeAllBlocks(fresh);
    eng::KeyValueStore::Batch batch;
    configs().assign(std::move(fresh));
    setFind({});
    batch.commit();
    bCollectBlock = false;
}

// Counts the current picture as found and prepares the next board. The blocks are closed and the
// target unset, so placeTarget chooses a new cell.
void LayerPandaHome::nextPicture()
{
    std::vector<int> v = loaded().values();
    v[kPictureNumber] += 1;
    v[kFound] += 1;
    v[kAlbum] += 1;
    v[kTargetRow] = v[kTargetColumn] = -1;
    closeAllBlocks(v);
    eng::KeyValueStore::Batch batch;
    configs().assign(std::move(v));
    // Must come after the assign, because it reads the new picture count from the list. It stays
    // inside the batch so that count and chapter are stored together.
    advanceChapter();
    batch.commit();
}

void LayerPandaHome::advanceChapter()
{
    const int found = getPicturesFound();
    // The stored chapter is raised by one, not worked out from the count, so this may run just
    // once per picture. At 22 found a chapter of 2 becomes 3.
    if (found == 7 || found == 14 || found == 22 || found == 30)
        loaded().set(kChapter, std::max(getChapter() + 1, 0));
}

// Sets pictures, chapter, album and target back for a new round. Tickets, guide step and shop
// flags keep their values because the list is edited as a copy. The find record is left alone: the
// chapter reward sets its stage next, within the batch it has opened.
void LayerPandaHome::restartCycle()
{
    std::vector<int> v = loaded().values();
    v[kPictureNumber] = 1;
    v[kUnused] = v[kChapter] = v[kFound] = v[kAlbum] = 0;
    v[kTargetRow] = v[kTargetColumn] = -1;
    closeAllBlocks(v);
    configs().assign(std::move(v));
}

int LayerPandaHome::boardSize(int picture)
{
    // With all 30 found there is no board 31, so the count falls back to the first board, size 2.
    return blockRowCol[size_t(picture >= 0 && picture < kPictures ? picture : 0)];
}

int LayerPandaHome::chapterOf(int picture)
{
    // Each limit is the first picture of the next chapter, counted from 0: 13 is still chapter
    // index 1 and 14 is already 2. Both 29 and 30 give 3.
    if (picture < 7)
        return 0;
    if (picture < 14)
        return 1;
    if (picture < 22)
        return 2;
    return 3;
}

eng::Vec2 LayerPandaHome::cellCentre(int n, int row, int column)
{
    // The cell measures below are for a 2 x 2 board and s scales them to n. For n = 2, row 0,
    // column 1 the centre is x = 24.5 + 1.5 * 218.5 = 352.25 and y = 22 + 108 = 130. A size below
    // 1 is taken as 1, which avoids dividing by zero.
    const float s = 2.0f / float(std::max(n, 1));
    return {24.5f + (float(column) + 0.5f) * 218.5f * s, 22.0f + (float(row) + 0.5f) * 216.0f * s};
}

// Returns where the picture lies and writes its cell to row and column. A stored target is used
// again, so the picture stays in place when the board is built anew; a cell is drawn and stored
// only while none is set.
eng::Vec2 LayerPandaHome::placeTarget(eng::Size size, int& row, int& column)
{
    const int p = getPicturesFound();
    const int n = boardSize(p);
    const int storedRow = getTargetRow();
    const int storedColumn = getTargetColumn();
    if (p == kPicture22)
    {
        // Picture 22 always lies on the bottom row, in column 0 or 1.
        if (storedRow != -1 && storedColumn != -1)
        {
            row = storedRow;
            column = storedColumn;
            // Gives the same position as the first draw did: row 0 with column 0 is x 233, with
            // column 1 it is x 300.
            return {row != 0 || column != 0 ? 300.0f : 233.0f, 245.0f};
        }
        row = 0;
        column = (eng::random::next() & 1) != 0 ? 1 : 0;
        setTargetCell(row, column);
        return {column == 1 ? 300.0f : 233.0f, 245.0f};
    }
    if (storedRow != -1 && storedColumn != -1)
    {
        row = storedRow;
        column = storedColumn;
        return cellCentre(n, row, column);
    }
    std::vector<std::pair<int, int>> candidates;
    // Applies on a 2 x 2 board at guide step 1, leaving the other three cells to the size test
    // below.
    const bool guided = n == 2 && getGuideStep() == 1;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            if (guided && r == 0 && c == 1)
                continue; // the guide points the first tap at this block
            const eng::Vec2 centre = cellCentre(n, r, c);
            // The whole picture must lie inside the board area, so its centre stays half its size
            // from each edge. On a 4 x 4 board a width of 300 allows x from 174.5 to 295; the
            // column centres are about 79, 188, 298 and 407, so column 1 alone fits.
            if (centre.x >= 24.5f + size.width / 2 && centre.x <= 445.0f - size.width / 2 &&
                centre.y >= 22.0f + size.height / 2 && centre.y <= 440.0f - size.height / 2)
                candidates.emplace_back(r, c);
        }
    if (candidates.empty())
    {
        ENG_LOGW("panda home picture %d (%gx%g) fits no cell of its %dx%d board; cell (%d, %d) kept", p + 1,
                 double(size.width), double(size.height), n, n, row, column);
        // The values row and column came in with are stored as the target, so the caller must have
        // set them before the call.
        setTargetCell(row, column);
        return {275.0f, 250.0f};
    }
    // The list is not empty here, which the remainder needs, as a size of 0 would be a division by
    // zero.
    const auto [r, c] = candidates[size_t(eng::random::next() % int(candidates.size()))];
    row = r;
    column = c;
    setTargetCell(row, column);
    return cellCentre(n, row, column);
}

// Turns a picture's mask into the board cells it covers when its target is at row and column.
// Cells are indexed row * kGrid + column on boards of any size. A picture outside the table gives
// an empty mask.
LayerPandaHome::Mask LayerPandaHome::targetCells(int picture, int row, int column)
{
    Mask cells{};
    if (picture < 0 || picture >= kPictures)
        return cells;
    const int n = boardSize(picture);
    const Mask& m = targetItems[size_t(picture)];
    const auto inside = [n](int v) { return v >= 0 && v < n; };
    if (n == 2)
    {
        // The masks used on 2 x 2 boards have a single cell, so it goes straight to the target
        // cell.
        if (inside(row) && inside(column))
            for (int v : m)
                if (v != 0)
                    cells[size_t(row * kGrid + column)] = v;
        return cells;
    }
    const auto [w, h] = extent(m);
    // The target is the middle of the mask, so the start is moved back by half the width and
    // height, but not below 0. The cross at row 2, column 2 starts at row 1, column 1 and covers
    // (1, 2), (2, 1) to (2, 3) and (3, 2). Picture 22 starts at the target itself.
    const int c0 = picture == kPicture22 ? column : std::max(column - w / 2, 0);
    int r = picture == kPicture22 ? row : std::max(row - h / 2, 0);
    for (int j = 0; j < kGrid; ++j)
    {
        bool set = false;
        for (int k = 0; k < kGrid; ++k)
        {
            const int v = m[size_t(j * kGrid + k)];
            // Parts of the mask that reach past the board's edge are left out.
            if (v == 0 || !inside(r) || !inside(c0 + k))
                continue;
            cells[size_t(r * kGrid + c0 + k)] = v;
            set = true;
        }
        // The board row moves on only after a mask row has placed a cell, so an empty mask row
        // takes up no board row.
        if (set)
            ++r;
    }
    return cells;
}

int LayerPandaHome::tryBonusCoins()
{
    const int r = eng::random::next() % 100;
    // Remainders 0 to 85 give nothing, which leaves a bonus 14 times in 100. At guide step 2 a
    // bonus is certain.
    if (r <= 85 && getGuideStep() != 2)
        return 0;
    // The low two bits are both 0 in one draw of four, which gives 2000; the other three give
    // 1000.
    return (eng::random::next() & 3) == 0 ? 2000 : 1000;
}

int LayerPandaHome::getSecondsLeft()
{
    return state().secondsLeft();
}

bool LayerPandaHome::shouldShowPopup()
{
    const int left = getSecondsLeft();
    if (left < 1)
        return false;
    // While more time than this is left the popup may show without tickets; from here on it needs
    // enough for one open.
    if (left <= 172785 && !hasEnoughTickets())
        return false;
    const int last = state().popupShownAt();
    // A stored time of 0 counts as not shown yet. Otherwise more than 900 must have passed; at
    // exactly 900 it still waits.
    return last == 0 || getGameTime() - last > 900;
}

LayerPandaHome::FindRecord LayerPandaHome::getFind()
{
    StarList& list = findRecord();
    FindRecord record;
    const int stage = list.get(0);
    // Checked before the cast, so that only a known stage reaches the callers; an unknown one
    // gives a default record.
    if (stage < 0 || stage > int(FindStage::TopOwed))
    {
        ENG_LOGW("%s: stage %d is unknown; no find is pending", kFindKey, stage);
        return record;
    }
    record.stage = FindStage(stage);
    // A negative amount reads as 0, which the found popup takes as not drawn yet.
    record.base = std::max(list.get(1), 0);
    record.doubled = list.get(2) != 0;
    return record;
}

void LayerPandaHome::setFind(const FindRecord& record)
{
    // The three values are replaced in one assign, in the order getFind reads them.
    findRecord().assign({int(record.stage), record.base, record.doubled ? 1 : 0});
}

void LayerPandaHome::setFindStage(FindStage stage)
{
    // The record is read first so that a change of stage keeps the drawn amount and its doubling.
    // Stage None puts the whole record back to its defaults, so an old amount does not carry over
    // to the next find.
    FindRecord record = getFind();
    record.stage = stage;
    if (stage == FindStage::None)
        record = {};
    setFind(record);
}
