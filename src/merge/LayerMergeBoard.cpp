// The merge board: its grid, stored form, first fill, placing and removing, census, pairs and
// hints, and the selection. The play rules are in LayerMergeBoardRules.cpp.

#include "src/merge/LayerMergeBoard.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/NodeCoins.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/FarmPopup.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBuildAddPopup.h"
#include "src/merge/LayerMergeChestOffer.h"
#include "src/merge/LayerMergeGuide.h"
#include "src/merge/LayerMergeItemBirthInfo.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItemInfoBar.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <cmath>
#include <string>

// Set at the end of init() and cleared by that board's destructor; users must test it for null, as
// the storage slot does.
LayerMergeBoard* LayerMergeBoard::instance = nullptr;
// Census of held items, rebuilt by load() and save(): one entry of count 1 per item outside a
// bubble, so two equal items make two entries, followed by what LayerMergeStorage::addToCensus()
// adds.
std::vector<MergeItemCountData> LayerMergeBoard::itemDatas;

namespace
{
constexpr int kSelectionFrame = 6366;
constexpr int kLandingEffect = 6368;
// One birth record is column, row, charges, cool-down end, put-in flag and two put-in counts.
// save() writes this order and load() reads it by offset, so both must change together.
constexpr int kBirthFields = 7;

int draw()
{
    return eng::random::next();
}

/// The item a saved (type, level) pair loads as; (0, 0) for a pair the board cannot hold.
MergeItemData loadedItem(int type, int level)
{
    if (type == 15)
        return {23, 4}; // the retired chain 15 comes back as a wild stone
    if (!NodeMergeItem::isValidItem(type, level))
        return {};
    return {type, level};
}

/// The numbers of a stored list, in order; the quiet default (none) for a string of one field.
/// Every number is written followed by "*", so the star that ends the list closes no field.
std::vector<int> numbersOf(std::string_view text, const char* key)
{
    if (text.ends_with('*'))
        text.remove_suffix(1);
    const StarList::Parsed parsed = StarList::parse(text, 0);
    if (parsed.badFields > 0)
        ENG_LOGW("\"%s\": %d fields are not numbers", key, parsed.badFields);
    return parsed.values;
}
} // namespace

LayerMergeBoard* LayerMergeBoard::create()
{
    return eng::makeObject<LayerMergeBoard>();
}

LayerMergeBoard::~LayerMergeBoard()
{
    // Another board may have taken the pointer meanwhile; only the board it names may clear it.
    if (instance == this)
        instance = nullptr;
}

// Gives the point where a cell's item rests. Row 0 is at the top while y grows upwards, hence 6 -
// row: cell (0, 0) lies at (56, 575) and cell (0, 6) at (56, 59).
eng::Vec2 LayerMergeBoard::getCellPosition(int col, int row)
{
    return {56.0f + 86.0f * float(col), 59.0f + 86.0f * float(6 - row)};
}

// The grid has a cut corner: cells from column 7 and row 5 on are not playable, although cells_
// has entries for them.
bool LayerMergeBoard::isValidCell(int col, int row)
{
    return col >= 0 && row >= 0 && col < kCols && row < kRows && !(col >= 7 && row >= 5);
}

// Inverse of getCellPosition(): the 774 by 602 points from (12, 16) are nine by seven cells of 86.
// For (56, 575), u is 44 and v is 559, giving column 0 and row 6 - 6 = 0. The cut corner is not
// filtered out here, so a caller must test isValidCell() as well.
MergeCell LayerMergeBoard::cellAt(eng::Vec2 p)
{
    const float u = p.x - 12.0f;
    const float v = p.y - 16.0f;
    if (!(u > 0 && u < 774 && v > 0 && v < 602))
        return {};
    const int col = std::clamp(int(std::trunc(u)) / 86, 0, kCols - 1);
    const int row = std::clamp(6 - int(std::trunc(v)) / 86, 0, kRows - 1);
    return {col, row};
}

NodeMergeItem* LayerMergeBoard::itemAt(int col, int row) const
{
    if (col < 0 || row < 0 || col >= kCols || row >= kRows)
        return nullptr;
    return cells_[size_t(row * kCols + col)];
}

bool LayerMergeBoard::init()
{
    if (!Node::init())
        return false;
    selection_ = {};
    selectionFrame_ = eng::ui::LayoutLoader::load(getTableString(kSelectionFrame));
    selectionFrame_->setVisible(false);
    addChild(selectionFrame_, 1);
    frameTimeline_ = selectionFrame_->runTimeline();
    if (frameTimeline_)
        frameTimeline_->play(0, 60, true);

    // Each cell gets an item node, even in the cut corner; the code below places or removes an
    // item by changing that node's content. Loops over cells_ rely on no entry being null.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
        {
            NodeMergeItem* item = NodeMergeItem::create();
            item->init(0, 0, col, row, this);
            item->setPosition(getCellPosition(col, row));
            addChild(item);
            cells_[size_t(row * kCols + col)] = item;
        }

    if (!load())
        firstFill();
    // Needed after a load too: it stores the cells as they were accepted and fills mergePairs_,
    // which load() leaves alone.
    save();
    ItemMergeBuildIcon::clearReadyItems();
    ItemMergeBuildIcon::refreshReadyItems();

    idleCounter_ = 0;
    hintsLeft_ = 0;
    dragging_ = false;
    // Published last, so code that goes through instance does not meet a half-built board.
    instance = this;
    schedule([this](float dt) { onTick(dt); }, 1.0f, "merge_board_tick");
    return true;
}

void LayerMergeBoard::firstFill()
{
    // A level 1 pair in neighbouring cells; showMergeGuide() points at these same two cells, so
    // keep both places in step.
    itemAt(7, 1)->set(4, 1, true);
    itemAt(8, 1)->set(4, 1, true);
    struct Pass
    {
        int type;
        int count;
        int chance; // a cell takes the item when rand() mod 100 is at most this
    };
    for (const Pass pass : {Pass{5, 9, 19}, Pass{2, 7, 19}, Pass{7, 7, 19}, Pass{8, 6, 29}})
    {
        int placed = 0;
        // Sweeps repeat until the count is placed or the board is full. A chance of 19 accepts the
        // draws 0 to 19, so 20 in 100, which scatters the items.
        while (placed < pass.count && countFreeCells() > 0)
            for (int row = 0; row < kRows && placed < pass.count; ++row)
                for (int col = 0; col < kCols && placed < pass.count; ++col)
                {
                    NodeMergeItem* item = itemAt(col, row);
                    if (!isValidCell(col, row) || !item->isEmpty() || draw() % 100 > pass.chance)
                        continue;
                    item->set(pass.type, 1, true);
                    ++placed;
                }
    }
    for (int type : {5, 2, 7, 8})
        LayerMergeCollection::markSeen(type, 1, true);
}

// Restores the plate, then the generator records, then the bubbles; the later steps need the items
// that the plate has set. Returns false when the plate string is too short, and init() then does
// the first fill.
bool LayerMergeBoard::load()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const std::string plate = store.getString(kPlateKey);
    const bool saved = plate.size() >= kMinPlateLength;
    if (saved)
    {
        // Only the pairs present are read; the cells after them stay empty.
        const std::vector<int> numbers = numbersOf(plate, kPlateKey);
        int dropped = 0;
        // The list holds a type and a level per cell: with nine columns, i = 10 is column 1, row
        // 1, read from numbers 20 and 21. An unpaired number at the end is ignored.
        for (int i = 0; i < kCells && size_t(2 * i + 1) < numbers.size(); ++i)
        {
            const int col = i % kCols;
            const int row = i / kCols;
            const int type = numbers[size_t(2 * i)];
            const int level = numbers[size_t(2 * i + 1)];
            if (type == 0 && level == 0)
                continue;
            const MergeItemData item = loadedItem(type, level);
            if (item.type == 0 || !isValidCell(col, row))
            {
                ++dropped;
                continue;
            }
            itemAt(col, row)->set(item.type, item.level, false);
        }
        if (dropped > 0)
            ENG_LOGW("\"%s\": %d cells hold no valid item and stay empty", kPlateKey, dropped);

        const std::string birth = store.getString(kBirthKey);
        // Seven one-digit numbers, each with its star, take 14 characters, so a shorter string
        // cannot hold a record.
        if (birth.size() > 13)
        {
            const std::vector<int> f = numbersOf(birth, kBirthKey);
            // Steps by whole records: 15 numbers give records at 0 and 7, and the leftover number
            // is ignored.
            for (size_t i = 0; i + kBirthFields - 1 < f.size(); i += kBirthFields)
            {
                NodeMergeItem* item = itemAt(f[i], f[i + 1]);
                if (item == nullptr || !isValidCell(f[i], f[i + 1]) || item->birthData() == nullptr)
                    continue;
                item->setGeneratorState(true, f[i + 2], f[i + 3], f[i + 4] != 0, f[i + 5], f[i + 6]);
            }
        }
    }

    NodeMergeItem::loadBubbles();
    const int now = getGameTime();
    for (const MergeBubbleTimer& t : NodeMergeItem::bubbleTimers())
    {
        NodeMergeItem* item = isValidCell(t.col, t.row) ? itemAt(t.col, t.row) : nullptr;
        if (item == nullptr || item->isEmpty())
            continue;
        // An end further away than a bubble's full length means the clock has gone back since;
        // that item is removed like an expired one.
        if (now >= t.endTime || t.endTime - now > NodeMergeItem::kBubbleSeconds)
            item->clear();
        else
            item->setBubble(true, false, 0);
    }
    NodeMergeItem::removeExpiredBubbles();

    itemDatas.clear();
    for (NodeMergeItem* item : cells_)
        if (!item->isEmpty() && !item->inBubble())
            itemDatas.push_back({item->type(), item->level(), 1});
    LayerMergeStorage::addToCensus();

    // A second pass, so the views are updated only after the census is complete.
    for (NodeMergeItem* item : cells_)
        if (!item->isEmpty() && !item->inBubble())
            item->updateView();
    return saved;
}

// Call this after a change of content: the stored strings and mergePairs_ do not follow the cells
// until it runs.
void LayerMergeBoard::save()
{
    itemDatas.clear();
    std::string plate;
    std::string birth;
    plate.reserve(kCells * 6);
    for (NodeMergeItem* item : cells_)
    {
        // A leaving item (its coins paid, its copy stored) is already gone.
        const bool held = !item->isEmpty() && !item->isLeaving();
        // Empty cells are written too, as 0*0*, because load() finds a cell by its place in the
        // list. A type 5, level 1 item adds 5*1*.
        plate += std::to_string(held ? item->type() : 0);
        plate += '*';
        plate += std::to_string(held ? item->level() : 0);
        plate += '*';
        if (!held)
            continue;
        if (!item->inBubble())
            itemDatas.push_back({item->type(), item->level(), 1});
        // A generator still waiting for its first charge is written too, so its cool-down
        // survives a reload.
        const bool waiting = item->birthData() != nullptr && item->coolDownEnd() != 0;
        if (!item->charged() && !waiting)
            continue;
        for (int v : {item->col(), item->row(), item->charges(), item->coolDownEnd(), item->putInDone() ? 1 : 0,
                      item->putInCount(0), item->putInCount(1)})
        {
            birth += std::to_string(v);
            birth += '*';
        }
    }
    LayerMergeStorage::addToCensus();
    eng::Notifications::instance().post("merge_plate_data_change");
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // The generator records name their cells by column and row, so they must be committed together
    // with the plate they belong to.
    eng::KeyValueStore::Batch batch(store);
    store.setString(kPlateKey, plate);
    store.setString(kBirthKey, birth);
    batch.commit();
    refreshMergePairs();
}

// Clears the stored board and bubbles, not the cells of a living board, whose next save() would
// write its items back.
void LayerMergeBoard::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setString(kPlateKey, "");
    store.setString("merge_plate2", "");
    store.setString(NodeMergeItem::kBubbleKey, "");
    batch.commit();
    NodeMergeItem::unloadBubbles();
}

// Walks the stored plate as load() does, but needs no board and reports the items instead of
// setting cells. Both must read the same format; items whose bubble still runs are left out.
void LayerMergeBoard::reportSavedItemsToBuild()
{
    const std::string plate = eng::KeyValueStore::shared().getString(kPlateKey);
    if (plate.size() < kMinPlateLength)
        return;
    const std::vector<int> numbers = numbersOf(plate, kPlateKey);
    for (int i = 0; i < kCells && size_t(2 * i + 1) < numbers.size(); ++i)
    {
        const int col = i % kCols;
        const int row = i / kCols;
        const MergeItemData item = loadedItem(numbers[size_t(2 * i)], numbers[size_t(2 * i + 1)]);
        if (item.type == 0 || !isValidCell(col, row) || NodeMergeItem::getBubbleLeft(col, row) > 0)
            continue;
        ItemMergeBuildIcon::addReadyItem(item.type, item.level);
    }
}

// Leaves out the cut corner. A leaving item still blocks its cell here, although save() already
// writes that cell as empty.
int LayerMergeBoard::countFreeCells() const
{
    int n = 0;
    for (NodeMergeItem* item : cells_)
        if (item->isEmpty() && isValidCell(item->col(), item->row()))
            ++n;
    return n;
}

// Puts an item on a random free cell, marks it seen and saves; null means a full board. The random
// start and a chance of 25 in 100 per cell (draws 0 to 24) spread the items.
NodeMergeItem* LayerMergeBoard::placeRandomly(int type, int level, MergeCell excluded)
{
    if (countFreeCells() == 0)
        return nullptr;
    const auto place = [this, type, level](NodeMergeItem* item)
    {
        item->set(type, level, true);
        item->setScale(1.0f);
        LayerMergeCollection::markSeen(type, level, true);
        save();
        return item;
    };
    const int f = randomInt();
    const int g = randomInt();
    for (int attempt = 0; attempt < 101; ++attempt)
        for (int j = 0; j < kRows; ++j)
        {
            const int row = (g % kRows + j) % kRows;
            for (int k = 0; k < kCols; ++k)
            {
                const int col = (f % kCols + k) % kCols;
                NodeMergeItem* item = itemAt(col, row);
                if (isValidCell(col, row) && item->isEmpty() && !(MergeCell{col, row} == excluded) &&
                    randomInt() % 100 <= 24)
                    return place(item);
            }
        }
    // Reached when 101 sweeps took no cell, as when the excluded cell is the only free one; that
    // cell is then used after all.
    for (NodeMergeItem* item : cells_)
        if (item->isEmpty() && isValidCell(item->col(), item->row()))
            return place(item);
    return nullptr;
}

// Bends a flight to the right of the line from a to b: the whole way plus half its length at right
// angles, scaled by 3/5. From (0, 0) to (100, 0), push is (100, -50) and the result is (60, -30).
// Equal points give that point back.
eng::Vec2 LayerMergeBoard::flyControlPoint(eng::Vec2 a, eng::Vec2 b)
{
    const eng::Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float theta = (std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f) * 3.14159265f / 180.0f;
    const float h = length / 2.0f;
    const eng::Vec2 push{d.x + h * std::cos(theta), d.y + h * std::sin(theta)};
    return a + eng::Vec2{push.x * 3.0f / 5.0f, push.y * 3.0f / 5.0f};
}

// Moves only the picture, since the item already belongs to its cell. Earlier actions are stopped,
// or they would fight over position and scale.
void LayerMergeBoard::flyIn(NodeMergeItem* item, eng::Vec2 from, float delay, float peakScale, float settle)
{
    const eng::Vec2 to = getCellPosition(item->col(), item->row());
    const eng::Vec2 control = flyControlPoint(from, to);
    item->stopAllActions();
    item->setPosition(from);
    item->setScale(0.2f);
    // A delayed item stays hidden until show() ends the wait; z 1 then lifts it over the resting
    // items until it lands.
    item->setVisible(delay <= 0.0f);
    item->setLocalZ(1);
    eng::Ptr<NodeMergeItem> keep(item);
    item->runAction(eng::seq(
        eng::delay(delay), eng::show(), eng::callFunc([] { playSound("twostoryOnto_cry_cleanup"); }),
        eng::spawn(eng::curveTo(0.5f, control, control, to), eng::scaleTo(0.5f, peakScale)), eng::scaleTo(settle, 1.0f),
        eng::callFunc(
            [keep]
            {
                keep->setLocalZ(0);
                playCsbEffect(keep.get(), getTableString(kLandingEffect), {0, 0}, 60, 0.0f);
            })));
}

NodeMergeItem* LayerMergeBoard::placeRandomlyAnimated(int type, int level, float delay)
{
    NodeMergeItem* item = placeRandomly(type, level);
    if (item != nullptr)
        flyIn(item, {708, 100}, delay, 1.1f, 0.2f);
    return item;
}

// Takes the first free cell in row order and restores the generator state passed in. On a full
// board it changes nothing and returns false.
bool LayerMergeBoard::placeInFirstFreeCell(int type, int level, int charges, int coolDownEnd, int putInDone, int putIn0,
                                           int putIn1)
{
    for (NodeMergeItem* item : cells_)
    {
        if (!item->isEmpty() || !isValidCell(item->col(), item->row()))
            continue;
        item->set(type, level, true);
        item->setGeneratorState(item->charged(), charges, coolDownEnd, putInDone != 0, putIn0, putIn1);
        item->updateView();
        item->setScale(0.0f);
        item->runAction(eng::scaleTo(0.3f, 1.0f));
        // Saved at once, as the storage empties its slot at once: a quit loses nothing.
        save();
        return true;
    }
    return false;
}

void LayerMergeBoard::addRandomItems(int count, int maxLevel)
{
    // All or nothing: with fewer free cells than count, nothing is added. The test also lets the
    // loop below end, since there is a cell for each item.
    if (count < 1 || maxLevel < 1 || countFreeCells() < count)
        return;
    const int chains = std::max(1, NodeMergeItem::getUnlockedChainCount());
    int remaining = count;
    while (remaining > 0)
        for (int row = 0; row < kRows && remaining > 0; ++row)
            for (int col = 0; col < kCols && remaining > 0; ++col)
            {
                NodeMergeItem* item = itemAt(col, row);
                if (!isValidCell(col, row) || !item->isEmpty() || draw() % 100 > 19)
                    continue;
                const int level = draw() % maxLevel + 1;
                int type = draw() % chains + 1;
                // Chains 1..n reach level 7 at least; a level none reaches is held down.
                for (int tries = 0; NodeMergeItem::getMaxLevel(type) < level && tries < 1000; ++tries)
                    type = draw() % chains + 1;
                item->set(type, std::min(level, NodeMergeItem::getMaxLevel(type)), true);
                LayerMergeCollection::markSeen(item->type(), item->level(), true);
                // Start and target are the same cell, so the item grows in place. Items placed
                // later wait less: for count 3 the delays are about 0.53, 0.43 and 0.33 seconds.
                flyIn(item, getCellPosition(col, row), 1.0f / 3.0f + float(remaining - 1) * 0.1f, 1.1f, 0.2f);
                --remaining;
            }
    save();
    ItemMergeBuildIcon::refreshReadyItems();
}

// Takes the first free cell from a random start, without placeRandomly()'s chance per cell. It
// neither marks the item seen nor calls save() itself; null means no free cell.
NodeMergeItem* LayerMergeBoard::addBubbleItem(int type, int level)
{
    const int a = draw();
    const int b = draw();
    for (int i = 0; i < kRows; ++i)
    {
        const int row = (a % kRows + i) % kRows;
        for (int k = 0; k < kCols; ++k)
        {
            const int col = (b % kCols + k) % kCols;
            NodeMergeItem* item = itemAt(col, row);
            if (!isValidCell(col, row) || !item->isEmpty())
                continue;
            item->set(type, level, false);
            item->setBubble(true, true, NodeMergeItem::kBubbleSeconds);
            return item;
        }
    }
    return nullptr;
}

int LayerMergeBoard::countItem(int type, int level) const
{
    int n = 0;
    for (NodeMergeItem* item : cells_)
        if (!item->isEmpty() && item->type() == type && item->level() == level && !item->inBubble() &&
            !item->isLeaving())
            ++n;
    return n;
}

bool LayerMergeBoard::removeItem(int type, int level)
{
    for (NodeMergeItem* item : cells_)
        if (item->type() == type && item->level() == level && !item->inBubble() && !item->isLeaving())
        {
            removeItemAt(item->col(), item->row());
            return true;
        }
    return false;
}

void LayerMergeBoard::removeItemAt(int col, int row)
{
    NodeMergeItem* item = itemAt(col, row);
    if (item == nullptr || !isValidCell(col, row) || item->isEmpty())
        return;
    item->clear();
    // The frame must not stay on an emptied cell; updateView() hides it and reports that nothing
    // is selected.
    if (selection_ == MergeCell{col, row})
    {
        selection_ = {};
        updateView();
    }
    save();
}

void LayerMergeBoard::hideSelectionFrame()
{
    if (selectionFrame_ != nullptr)
        selectionFrame_->setVisible(false);
}

// Brings the frame and the onSelect_ listener in line with selection_. A selected cell that has
// become empty counts as no selection; the listener then gets a null item, and its 0, 0 is not a
// cell to use.
void LayerMergeBoard::updateView()
{
    NodeMergeItem* selected = selection_.isNone() ? nullptr : itemAt(selection_);
    if (selected != nullptr && !selected->isEmpty())
    {
        selectionFrame_->setPosition(getCellPosition(selection_.col, selection_.row));
        selectionFrame_->setVisible(true);
        if (onSelect_)
            onSelect_(selected, selection_.col, selection_.row);
        return;
    }
    selection_ = {};
    hideSelectionFrame();
    if (onSelect_)
        onSelect_(nullptr, 0, 0);
}

// Lists mergeable pairs as neighbours in one flat list, so its size stays even. Each item is
// paired with its first match: three equal items A, B, C give A B, B A, C A.
void LayerMergeBoard::refreshMergePairs()
{
    mergePairs_.clear();
    for (size_t i = 0; i < cells_.size(); ++i)
    {
        NodeMergeItem* a = cells_[i];
        if (a->isEmpty() || a->inBubble() || a->isLeaving())
            continue;
        for (size_t j = 0; j < cells_.size(); ++j)
        {
            NodeMergeItem* b = cells_[j];
            if (j == i || b->inBubble() || b->isLeaving() || b->type() != a->type() || b->level() != a->level())
                continue;
            // An item of the highest level pairs only when its chain can be promoted.
            if (a->level() < NodeMergeItem::getMaxLevel(a->type()) || NodeMergeItem::canPromote(a->type()))
            {
                mergePairs_.push_back(a);
                mergePairs_.push_back(b);
            }
            break;
        }
    }
}

// Runs once a second. The fifth idle count refills the hints and starts again from 0; after that,
// counts 1 and 3 each play one.
void LayerMergeBoard::onTick(float)
{
    idleCounter_ += 1;
    if (idleCounter_ >= 5)
    {
        hintsLeft_ = 5;
        idleCounter_ = 0;
        return;
    }
    if (hintsLeft_ > 0 && int(idleCounter_) % 2 == 1)
    {
        --hintsLeft_;
        if (!mergePairs_.empty())
        {
            const size_t c = size_t(draw()) % mergePairs_.size();
            // Rounds down to the first item of a pair: c = 5 gives 4, so entries 4 and 5 play
            // together.
            const size_t first = c - c % 2;
            mergePairs_[first]->playHint();
            mergePairs_[first + 1]->playHint();
        }
    }
}

bool LayerMergeBoard::showMergeGuide()
{
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    NodeMergeItem* a = itemAt(7, 1);
    NodeMergeItem* b = itemAt(8, 1);
    if (guide == nullptr || guide->tryShowMergeGuide2(a, b) == 0)
        return false;
    a->setScale(0.9999f);
    b->setScale(0.9999f);
    return true;
}

// Works only while the info bar has this very bubble selected, because the guide points at one of
// that bar's panels.
bool LayerMergeBoard::showBuyItemGuide(NodeMergeItem* bubble)
{
    using Panel = NodeMergeItemInfoBar::Panel;
    TutorialGuideLayer* guide = TutorialGuideLayer::instance;
    auto* entry = dynamic_cast<LayerMergeEntry*>(entryLayer());
    NodeMergeItemInfoBar* bar = entry != nullptr ? entry->infoBar() : nullptr;
    if (guide == nullptr || bar == nullptr || bar->selected() != bubble)
        return false;
    // The panel that frees the bubble: its coin price, or its video while one is offered.
    const Panel shown = bar->shownPanel();
    if (shown != Panel::BubbleBuy && shown != Panel::Video)
        return false;
    return guide->tryShowMergeBuyItemGuide(bubble, bar->panel(shown)) != 0;
}

bool LayerMergeBoard::checkShowWelcomeBack()
{
    const int previous = MergeConfig::get(EMergeConfig::LastVisit);
    const int now = getGameTime();
    // Written before the tests, so each call starts a new wait, whether or not the guide is shown.
    MergeConfig::set(EMergeConfig::LastVisit, now);
    // Game time counts in seconds, so the limit is 48 hours, and exactly 172800 is still too
    // short. A previous value of 0 counts as no earlier visit.
    if (previous == 0 || now - previous <= 172800)
        return false;
    eng::Node* entry = entryLayer();
    if (entry == nullptr)
        return false;
    if (entry->childByName(LayerMergeGuide::kNodeName) == nullptr)
        entry->addChild(LayerMergeGuide::create(), 0, LayerMergeGuide::kNodeName);
    return true;
}

// Climbs the parents to the merge screen that hosts the popups; null when the board is not inside
// one, so callers must test it.
eng::Node* LayerMergeBoard::entryLayer() const
{
    for (eng::Node* n = parent(); n != nullptr; n = n->parent())
        if (dynamic_cast<LayerMergeEntry*>(n) != nullptr)
            return n;
    return nullptr;
}

eng::Vec2 LayerMergeBoard::coinTarget() const
{
    return coinTarget_ ? coinTarget_() : NodeCoins::endPos;
}

void LayerMergeBoard::showAddItems()
{
    if (MergeConfig::getPlateAddItems().empty() || countFreeCells() == 0)
        return;
    if (eng::Node* entry = entryLayer();
        entry != nullptr && entry->childByName(LayerMergeBuildAddPopup::kNodeName) == nullptr)
        entry->addChild(LayerMergeBuildAddPopup::create(), 0, LayerMergeBuildAddPopup::kNodeName);
}

void LayerMergeBoard::showChestOffer()
{
    // The first slot with a waiting chest is enough: at most one popup opens, and the later slots
    // are not looked at.
    for (EMergeConfig slot : {EMergeConfig::WaitingChests0, EMergeConfig::WaitingChests1, EMergeConfig::WaitingChests2})
        if (MergeConfig::get(slot) > 0)
        {
            if (eng::Node* entry = entryLayer();
                entry != nullptr && entry->childByName(LayerMergeChestOffer::kNodeName) == nullptr)
                entry->addChild(LayerMergeChestOffer::create(), 0, LayerMergeChestOffer::kNodeName);
            return;
        }
}

void LayerMergeBoard::showItemInfo(MergeItemData item)
{
    openItemInfo(entryLayer(), item);
}

// Types 26 to 28 get a popup of their own, other types the general one. The type is set only when
// addOnce() reports success.
void LayerMergeBoard::openItemInfo(eng::Node* host, MergeItemData item)
{
    if (item.type == 0 || host == nullptr)
        return;
    if (item.type >= 26 && item.type <= 28)
    {
        LayerMergeItemBirthInfo* popup = LayerMergeItemBirthInfo::create();
        if (farm_popup::addOnce(host, popup, 1, LayerMergeItemBirthInfo::kNodeName))
            popup->setType(item.type, item.level);
        return;
    }
    LayerMergeItemInfo* popup = LayerMergeItemInfo::create();
    if (farm_popup::addOnce(host, popup, 1, LayerMergeItemInfo::kNodeName))
        popup->setType(item.type, item.level);
}
