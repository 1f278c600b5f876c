// The map layer's hands on the parts' widgets: the build widgets over open parts, the production
// widgets on done upgrades and the part list.

#include "src/merge/LayerMergeBuildV2.h"

NodeMergeBuildV2Building* LayerMergeBuildV2::createBuildWidget(eng::Node*, int)
{
    return nullptr;
}

void LayerMergeBuildV2::removeBuildWidget(NodeMergeBuildV2Building*& widget)
{
    widget = nullptr;
}

void LayerMergeBuildV2::showBuildWidget(NodeMergeBuildV2Building*, MergeBuildItem*, MergeBuildUpgrageItem*, int, bool)
{
}

bool LayerMergeBuildV2::isWidgetShown(const NodeMergeBuildV2Building* widget)
{
    return widget != nullptr;
}

ItemMergeBuildLevel* LayerMergeBuildV2::createLevelWidget(eng::Node*, int, int)
{
    return nullptr;
}

void LayerMergeBuildV2::removeLevelWidget(ItemMergeBuildLevel*& widget)
{
    widget = nullptr;
}

void LayerMergeBuildV2::createPartList(eng::Node*)
{
}
