#pragma once
// Names for the layout roots the game adds below its screens, popups and widgets, so that a path
// of names reaches every button (host scripts, tests): no unnamed node stands on the way.

#include <string>

namespace eng
{
class Node;
}

/// The owner's type name without a leading "Layer", "Node" or "Scene", then "Root":
/// "LayerSettings" gives "SettingsRoot", "NodeStarChestIcon" gives "StarChestIconRoot".
std::string layoutRootName(const eng::Node* owner);
/// Names root by layoutRootName(owner), and an owner without a name by its type name.
void nameLayoutRoot(eng::Node* owner, eng::Node* root);
