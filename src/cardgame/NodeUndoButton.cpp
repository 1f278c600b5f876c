/*
 * Sells one undo per tap and shows its count or price. The label and the payment both use
 * getUndoCost(0), so the two must change together.
 */
#include "src/cardgame/NodeUndoButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"

#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"

NodeUndoButton* NodeUndoButton::create()
{
    return eng::makeObject<NodeUndoButton>();
}

void NodeUndoButton::updateView()
{
    showCountOrPrice(GameItem::Undo, LevelData::getUndoCost(0));
}

void NodeUndoButton::onTap()
{
    playSound("twostoryOnto_htt_zoo");
    LayerCardTable* table = LayerCardTable::getInstance();
    // Asked before payForUse, so that a tap with no move to take back costs nothing.
    if (table == nullptr || !table->model().canUndo())
        return;
    if (!payForUse(GameItem::Undo, LevelData::getUndoCost(0)))
        return;
    table->undo();
    // The payment may have changed the item count, so the label is refreshed.
    updateView();
}

void NodeUndoButton::addGuideCopy(eng::Node* look, eng::Node* holder)
{
    NodeUndoButton* copy = create();
    copy->setNodes(look, holder);
    // Frame 15 is the last frame of the panel that show() plays, so the copy appears fully open at
    // once.
    if (copy->timeline())
        copy->timeline()->play(15, 15, false);
    if (copy->button())
        copy->button()->setEnabled(false);
}

void NodeUndoButton::show()
{
    if (isShown())
        return;
    updateView();
    playPanel(0, 15, true);
}

void NodeUndoButton::hide()
{
    if (isShown())
        playPanel(50, 65, false);
}
