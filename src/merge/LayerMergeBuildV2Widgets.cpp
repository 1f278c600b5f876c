// The map layer's hands on the parts' widgets: the build widgets over open parts, the production
// widgets on done upgrades and the part list.

#include "src/merge/LayerMergeBuildV2.h"

#include "src/merge/ItemMergeBuildLevel.h"
#include "src/merge/NodeMergeBuildV2Building.h"
#include "src/merge/NodeMergeBuildV2Step.h"

// Gives null when the part node is missing or has no parent; showBuildWidget, isWidgetShown and
// removeBuildWidget all accept that null, so callers can keep it in place of a widget.
NodeMergeBuildV2Building* LayerMergeBuildV2::createBuildWidget(eng::Node* partNode, int id)
{
    if (partNode == nullptr || partNode->parent() == nullptr)
        return nullptr;
    NodeMergeBuildV2Building* widget = NodeMergeBuildV2Building::create();
    widget->setOwner(this);
    // The widget becomes a sibling of the part, so the part's position can be copied as it stands.
    // It is copied once: a part moved later leaves its widget behind.
    partNode->parent()->addChild(widget, id);
    widget->setPosition(partNode->position());
    widget->setId(id);
    return widget;
}

// The reference clears the caller's own pointer, so a second call does nothing and no stale
// pointer to the removed widget stays behind.
void LayerMergeBuildV2::removeBuildWidget(NodeMergeBuildV2Building*& widget)
{
    if (widget != nullptr)
        widget->removeFromParent();
    widget = nullptr;
}

void LayerMergeBuildV2::showBuildWidget(NodeMergeBuildV2Building* widget, MergeBuildItem* item,
                                        MergeBuildUpgrageItem* upgrade, int building, bool shown)
{
    if (widget == nullptr)
        return;
    widget->setPart(item, upgrade, building);
    widget->setVisible(shown);
}

bool LayerMergeBuildV2::isWidgetShown(const NodeMergeBuildV2Building* widget)
{
    return widget != nullptr && widget->isVisible();
}

ItemMergeBuildLevel* LayerMergeBuildV2::createLevelWidget(eng::Node* partNode, int building, int upgrade)
{
    if (partNode == nullptr || partNode->parent() == nullptr)
        return nullptr;
    ItemMergeBuildLevel* widget = ItemMergeBuildLevel::create();
    widget->setOwner(this);
    // One step above the part's own order keeps the widget in front of it.
    partNode->parent()->addChild(widget, partNode->localZ() + 1);
    widget->setPosition(partNode->position());
    widget->setPart(building, upgrade);
    return widget;
}

void LayerMergeBuildV2::removeLevelWidget(ItemMergeBuildLevel*& widget)
{
    if (widget != nullptr)
        widget->removeFromParent();
    widget = nullptr;
}

void LayerMergeBuildV2::createPartList(eng::Node* anchor)
{
    if (anchor != nullptr)
        anchor->setScale(0.85f);
    partList_ = NodeMergeBuildV2Step::create();
    partList_->setNodes(anchor, this);
}
