// The merge board's play rules: a drag shows where the item can merge; a drop merges, swaps,
// feeds a generator, copies with a wild stone or parks the item in the storage; a second tap on
// the selected item collects a coins item or makes a generator produce.

#include "src/merge/LayerMergeBoard.h"

#include "src/core/GameEffects.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeStorageButton.h"
#include "src/merge/LayerMergeCollection.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"

namespace
{
constexpr float kCoinsLeaveSeconds = 0.5f;
// Times both the shrink and the leaveCell() wait in onDrop, so the cell is cleared just as the
// item reaches zero size.
constexpr float kStoredLeaveSeconds = 0.3f;

/// Strength 1 copies below level 9, strength 2 below 11, strength 3 up to 12.
bool wildReaches(int strength, int level)
{
    switch (strength)
    {
    case 1:
        return level < 9;
    case 2:
        return level < 11;
    case 3:
        return level <= 12;
    default:
        return false;
    }
}
} // namespace

// Tells onDragMove whether a stone earns the merge hint. onDrop spells out its own tests for the
// copy, so a change to the rule here has to be made there too, or hint and move disagree. Both
// pointers must be non-null.
bool LayerMergeBoard::wildCopies(const NodeMergeItem* stone, const NodeMergeItem* dest)
{
    return stone->isWildStone() && !dest->isWildStone() && !dest->isEmpty() &&
           wildReaches(stone->getWildStrength(), dest->level());
}

// Changes only looks and the drag flag; onDrop decides the move afresh from the release point.
void LayerMergeBoard::onDragMove(MergeCell from, eng::Vec2 worldTouch)
{
    NodeMergeItem* source = itemAt(from);
    if (source == nullptr || source->isEmpty())
        return;
    // The flag lets the sound play once per drag instead of at each move.
    if (!dragging_)
    {
        dragging_ = true;
        playSound("twostoryOnto_new_overload");
    }
    const MergeCell target = cellAt(toNode(worldTouch));
    if (target.isNone())
    {
        source->hideMergeHint();
        if (storageButton_ != nullptr)
            storageButton_->onItemDragged(worldTouch);
        return;
    }
    NodeMergeItem* dest = itemAt(target);
    bool hint = false;
    // An item already leaving its cell is no target. A level 4 item over another level 4 of its
    // type shows the hint; over a level 5 of that type it shows none, because that drop only
    // swaps.
    if (target != from && dest != nullptr && !dest->isLeaving())
    {
        if (dest->type() == source->type() && dest->level() == source->level() && !source->isWildStone() &&
            !source->inBubble() && !dest->inBubble())
            hint = true;
        else if (!dest->inBubble() && wildCopies(source, dest))
            hint = true;
    }
    if (hint)
        source->showMergeHint();
    else
        source->hideMergeHint();
}

void LayerMergeBoard::leaveCell(NodeMergeItem* item, float seconds)
{
    // The item is gone from the stored board at once and takes no touch; its cell empties when
    // its look has finished.
    item->setLeaving(true);
    // Must follow setLeaving(): the item still sits in its cell, and the flag is what makes the
    // stored board leave it out.
    save();
    // The timer runs on the board, not on the item, so stopping the item's actions does not cancel
    // it. These two pointers keep item and board alive until it fires.
    eng::Ptr<NodeMergeItem> keep(item);
    eng::Ptr<LayerMergeBoard> self(this);
    runAction(eng::seq(eng::delay(seconds), eng::callFunc(
                                                [keep, self]
                                                {
                                                    // When the flag has been taken down during the wait,
                                                    // the cell is no longer due to empty and its content
                                                    // stays.
                                                    if (!keep->isLeaving())
                                                        return;
                                                    keep->clear();
                                                    self->save();
                                                    self->updateView();
                                                })));
}

// Takes the second tap on a type 22 item. The amount depends on the level alone, and both world
// points are converted into the space of the node that hosts the effect: the scene, or the board
// itself while it is in no scene.
void LayerMergeBoard::collectCoins(NodeMergeItem* item)
{
    const int coins = NodeMergeItem::getCoinsReward(item->level());
    eng::Node* layer = scene() != nullptr ? static_cast<eng::Node*>(scene()) : this;
    const eng::Vec2 from = item->cellWorld();
    const eng::Vec2 to = coinTarget();
    // Paid at once; the cell takes no further tap and is saved as empty in the same moment.
    NodeCoins::showAddEffect(layer, layer->toNode(from), layer->toNode(to), coins);
    leaveCell(item, kCoinsLeaveSeconds);
    // Drops the selection onDrop has just made, so the updateView() that follows does not frame an
    // item on its way out.
    selection_ = {};
}

// Takes the second tap on every item whose type is not 22, generator or not; a product of type 0
// means nothing is placed.
void LayerMergeBoard::produceFrom(NodeMergeItem* generator)
{
    // Tested before produce(), so a tap on a full board uses no charge.
    if (countFreeCells() <= 0)
        return;
    const MergeItemData product = generator->produce();
    if (product.type == 0)
    {
        save(); // the charge is used all the same
        return;
    }
    const MergeCell from{generator->col(), generator->row()};
    // Placing also saves, which stores the charge just used together with the new item.
    NodeMergeItem* item = placeRandomly(product.type, product.level, from);
    if (item == nullptr)
        return;
    const eng::Vec2 start = getCellPosition(from.col, from.row);
    const eng::Vec2 to = getCellPosition(item->col(), item->row());
    const eng::Vec2 control = flyControlPoint(start, to);
    // The item already belongs to its new cell; only its look starts at the generator. It grows
    // from 0.2 to 1.2 along the curve in 0.5 s, then settles to 1.0 in 0.3 s, drawn at order 1
    // until the callback lowers it.
    item->stopAllActions();
    item->setLocalZ(1);
    item->setPosition(start);
    item->setScale(0.2f);
    playSound("twostoryOnto_cry_cleanup");
    eng::Ptr<NodeMergeItem> keep(item);
    item->runAction(eng::seq(
        eng::ease(eng::spawn(eng::curveTo(0.5f, control, control, to), eng::scaleTo(0.5f, 1.2f)), eng::Easing::SineOut),
        eng::scaleTo(0.3f, 1.0f),
        eng::callFunc(
            [keep]
            {
                keep->setLocalZ(0);
                playCsbEffect(keep.get(), getTableString(6368), {0, 0}, 60, 0.0f);
            })));
}

// Raises dest in place and empties source. The closing save and redraw are left to onDrop.
void LayerMergeBoard::mergeInto(NodeMergeItem* source, NodeMergeItem* dest)
{
    // When dest cannot rise, both items stay and source goes back to its cell.
    if (!dest->levelUp())
    {
        source->hideMergeHint();
        source->snapToCell();
        return;
    }
    LayerMergeCollection::markSeen(dest->type(), dest->level(), true);
    playSound("twostoryOnto_dad_plus");
    // Emptied before a bubble is added, so even on a board that was full this cell is free for it.
    source->clear();
    idleCounter_ = 0;
    // dest carries its new level by now, so the test and the bubble's item both use the merged
    // level, not the level that was dropped.
    if (!NodeMergeItem::isBubbleResult(dest->type(), dest->level()))
        return;
    NodeMergeItem* bubble = addBubbleItem(dest->type(), dest->level());
    if (bubble == nullptr)
        return;
    // The bubble's cell is already fixed; for show it grows out of the merged item and jumps to
    // that cell in 0.5 s.
    const eng::Vec2 own = getCellPosition(bubble->col(), bubble->row());
    bubble->stopAllActions();
    bubble->setPosition(getCellPosition(dest->col(), dest->row()));
    bubble->setScale(0.0f);
    bubble->updateView();
    eng::Ptr<NodeMergeItem> keep(bubble);
    eng::Ptr<LayerMergeBoard> self(this);
    bubble->runAction(eng::seq(eng::spawn(eng::scaleTo(0.5f, 1.0f), eng::jumpTo(0.5f, own, 100.0f, 1)),
                               eng::callFunc(
                                   [keep, self]
                                   {
                                       // The bubble may have been emptied during the jump, and
                                       // then nothing is selected. Otherwise the selection moves
                                       // from the merged item, where onDrop put it, to the bubble.
                                       if (keep->isEmpty())
                                           return;
                                       self->selection_ = {keep->col(), keep->row()};
                                       self->updateView();
                                       self->showBuyItemGuide(keep.get());
                                   })));
}

// Tests the release in a fixed order: off the board, own cell, unusable cell, same type, feeding,
// then wild copy or swap. Each path after the first guard lowers dragging_ before it returns, and
// a new path must do so too.
void LayerMergeBoard::onDrop(MergeCell from, eng::Vec2 worldTouch)
{
    NodeMergeItem* source = itemAt(from);
    if (source == nullptr || source->isEmpty() || source->isLeaving())
        return;
    const MergeCell target = cellAt(toNode(worldTouch));

    if (target.isNone())
    {
        source->hideMergeHint();
        // A bubbled item is not offered to the storage; like a refused one, it snaps back and
        // stays selected.
        if (!source->inBubble() && storageButton_ != nullptr && storageButton_->acceptDrop(worldTouch, source))
        {
            playSound("twostoryOnto_sim_else");
            source->stopAllActions();
            source->runAction(eng::scaleTo(kStoredLeaveSeconds, 0.0f));
            leaveCell(source, kStoredLeaveSeconds);
            selection_ = {};
        }
        else
        {
            selection_ = from;
            source->snapToCell();
        }
        updateView();
        dragging_ = false;
        return;
    }

    // Kept because the next line overwrites the selection. A drop on the item's own cell is a tap:
    // the first one selects, and only a tap on the cell that was already selected collects or
    // produces.
    const MergeCell previous = selection_;
    selection_ = target;
    if (target == from)
    {
        source->snapToCell();
        if (previous == from)
        {
            if (source->type() == 22)
                collectCoins(source);
            else
                produceFrom(source);
        }
        updateView();
        dragging_ = false;
        return;
    }

    NodeMergeItem* dest = itemAt(target);
    // A cell of the grid may still be unable to hold an item, as the four at the bottom right are.
    if (!isValidCell(target.col, target.row) || dest == nullptr || dest->isLeaving())
    {
        selection_ = from;
        source->hideMergeHint();
        source->snapToCell();
        updateView();
        dragging_ = false;
        return;
    }

    // Two items of one type outside bubbles are settled here and never reach the feeding or
    // copying tests. Level 3 on level 3 tries to merge; level 3 on level 5 trades places.
    if (source->type() == dest->type() && !source->inBubble() && !dest->inBubble())
    {
        if (source->level() == dest->level())
            mergeInto(source, dest);
        else
            swapItems(dest, source);
        save();
        ItemMergeBuildIcon::refreshReadyItems();
        updateView();
        dragging_ = false;
        return;
    }
    // An accepted item is used up, and the selection stays on the item that took it.
    if (dest->tryPutIn(source->type(), source->level(), true))
    {
        source->clear();
        save();
    }
    else if (!source->isWildStone() || dest->isWildStone() || dest->isEmpty())
    {
        // This is also how an item moves to a free cell: it trades contents with the empty node. A
        // wild stone takes this path over an empty cell or another stone, where there is nothing
        // to copy.
        swapItems(dest, source);
        save();
    }
    else if (wildReaches(source->getWildStrength(), dest->level()))
    {
        // The copy takes the item and its state; a bubble item is copied without its bubble.
        source->set(dest->type(), dest->level(), true);
        // The stone's own cell becomes the copy and dest stays as it was. A strength 2 stone
        // dropped on a level 10 item leaves two of them; on level 11 it swaps instead.
        source->setGeneratorState(dest->charged(), dest->charges(), dest->coolDownEnd(), dest->putInDone(),
                                  dest->putInCount(0), dest->putInCount(1));
        source->hideMergeHint();
        source->updateView();
        source->snapToCell();
        // Undoes the selection of the target made above, since the new copy stands where the drag
        // began.
        selection_ = from;
        save();
        updateView();
        dragging_ = false;
        return;
    }
    else
    {
        swapItems(dest, source);
        save();
    }
    updateView();
    dragging_ = false;
}

// The nodes stay bound to their cells and only contents change hands, so cells_ needs no update.
// Saving is left to the caller.
void LayerMergeBoard::swapItems(NodeMergeItem* a, NodeMergeItem* b)
{
    if (a == nullptr || b == nullptr || a == b)
        return;
    if (a->inBubble() != b->inBubble())
    {
        NodeMergeItem* bubbled = a->inBubble() ? a : b;
        NodeMergeItem* other = a->inBubble() ? b : a;
        // Read before the bubble is taken down, because the time is looked up by cell and has to
        // go on in the other one: 40 s left stay 40 s.
        const int left = NodeMergeItem::getBubbleLeft(bubbled->col(), bubbled->row());
        bubbled->setBubble(false, true, 0);
        other->setBubble(true, true, left);
    }
    struct Contents
    {
        int type, level, charges, coolDownEnd;
        bool charged, putInDone;
        int putIn0, putIn1;
    };
    const auto take = [](const NodeMergeItem* n) -> Contents
    {
        return {n->type(),    n->level(),     n->charges(),     n->coolDownEnd(),
                n->charged(), n->putInDone(), n->putInCount(0), n->putInCount(1)};
    };
    // Both copies are taken before either node is written, since the first give() overwrites what
    // the second one needs.
    const Contents ca = take(a);
    const Contents cb = take(b);
    // The generator records follow the new contents; the exchanged state is kept, so a swap
    // neither refills a generator nor restarts its wait.
    const auto give = [](NodeMergeItem* n, const Contents& c)
    {
        n->set(c.type, c.level, false);
        n->setGeneratorState(c.charged, c.charges, c.coolDownEnd, c.putInDone, c.putIn0, c.putIn1);
        // Content without birth data carries no charge and no wait, so those are zeroed while its
        // put-in record is kept.
        if (n->birthData() == nullptr)
            n->setGeneratorState(false, 0, 0, c.putInDone, c.putIn0, c.putIn1);
        n->hideMergeHint();
        n->updateView();
        n->snapToCell();
    };
    give(a, cb);
    give(b, ca);
}
