/*
 * Builds a layout root's name from its owner's type name and applies it, naming a nameless owner
 * on the way.
 */
#include "src/core/LayoutNames.h"
#include "src/core/LayoutNames.h"

#include "engine/scene/Node.h"

#include <string_view>

std::string layoutRootName(const eng::Node* owner)
{
    std::string_view type = owner->typeName();
    // At most one prefix goes, and never the whole name: "Node" alone gives "NodeRoot".
    for (std::string_view prefix : {"Layer", "Node", "Scene"})
        if (type.size() > prefix.size() && type.starts_with(prefix))
        {
            type.remove_prefix(prefix.size());
            break;
        }
    return std::string(type) + "Root";
}

void nameLayoutRoot(eng::Node* owner, eng::Node* root)
{
    if (owner == nullptr || root == nullptr)
        return;
    if (owner->name().empty())
        owner->setName(owner->typeName());
    root->setName(layoutRootName(owner));
}
