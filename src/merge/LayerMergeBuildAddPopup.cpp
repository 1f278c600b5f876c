/*
 * Shows an icon for each waiting merge item that the board has room for, then moves those items
 * onto the board after a pause. init tags each icon with its place in the waiting list; placeItems
 * reads the list again and finds the item by that tag. A flying icon is handed over to the parent
 * of the placed item, so its flight goes on after the popup has removed itself.
 */
#include "src/merge/LayerMergeBuildAddPopup.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <algorithm>

using merge_ui::at;

LayerMergeBuildAddPopup* LayerMergeBuildAddPopup::create()
{
    return eng::makeObject<LayerMergeBuildAddPopup>();
}

bool LayerMergeBuildAddPopup::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6568), 0, 120);
    timeline_ = parts.timeline;
    eng::Node* panel = at<eng::Node>(parts.root, 41);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(panel, "Text"), LangText::getString("hit_merge.csv", 42));
    const std::vector<MergeItemData> waiting = MergeConfig::getPlateAddItems();
    const int free = LayerMergeBoard::instance != nullptr ? LayerMergeBoard::instance->countFreeCells() : 0;
    // With five items waiting and three free cells, three icons show; without a board, free is 0
    // and none do.
    const int shown = std::min(int(waiting.size()), free);
    for (int i = 0; i < shown; ++i)
    {
        eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(getTableString(6572));
        icon->setPosition(getStackOffsetByIndex({0, 0}, i, int(waiting.size()), 180));
        icon->setTag(i);
        if (auto* picture = at<eng::Sprite>(icon, 641))
            picture->setFrame(NodeMergeItem::getIconPath(waiting[size_t(i)].type, waiting[size_t(i)].level));
        panel->addChild(icon);
        icons_.push_back(icon);
    }
    runAfterDelay(this, [this] { placeItems(); }, 1.6667f);
    return true;
}

void LayerMergeBuildAddPopup::placeItems()
{
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // This local copy stays unchanged while the loop takes entries out of the stored list, so the
    // icon tags keep matching.
    const std::vector<MergeItemData> waiting = MergeConfig::getPlateAddItems();
    for (eng::Node* icon : icons_)
    {
        const size_t i = size_t(icon->tag());
        if (board == nullptr || i >= waiting.size())
            continue;
        const MergeItemData item = waiting[i];
        if (!board->hasFreeCells(1))
            continue; // it stays waiting, its icon in the popup
        NodeMergeItem* placed = nullptr;
        {
            // The item lands on the board and leaves the waiting list in one write.
            eng::KeyValueStore::Batch batch;
            if (MergeConfig::removePlateAddItem(item.type, item.level))
                placed = board->placeRandomly(item.type, item.level);
            batch.commit();
        }
        if (placed == nullptr)
            continue;
        // Hidden until the icon arrives, or the item would be seen twice during the flight.
        placed->setVisible(false);
        eng::Ptr<eng::Node> keepIcon(icon);
        // The conversion needs the parent, so it comes before the icon is detached; keepIcon holds
        // the icon alive between its two parents.
        const eng::Vec2 world = icon->parent()->toWorld(icon->position());
        icon->removeFromParent();
        placed->parent()->addChild(icon, 5);
        icon->setPosition(placed->parent()->toNode(world));
        // The callback fires a second later, and this reference keeps the item valid even if the
        // board has dropped it by then.
        eng::Ptr<NodeMergeItem> keepItem(placed);
        icon->runAction(eng::seq(eng::delay(0.5f),
                                 eng::spawn(eng::scaleTo(0.5f, placed->scale()), eng::moveTo(0.5f, placed->position())),
                                 eng::callFunc([keepItem] { keepItem->setVisible(true); }), eng::removeSelf()));
    }
    runAfterDelay(
        this,
        [this]
        {
            // Leaving the parent can drop the last reference, so this one keeps the popup alive
            // until the callback ends.
            eng::Ptr<LayerMergeBuildAddPopup> keep(this);
            removeFromParent();
        },
        1.0f / 3.0f);
}
