#pragma once
// Finding nodes by a slash-separated path of names ("popup/panel/okButton"), printing a tree, and
// where a node stands in its tree. The host's commands, the input and the tests use them.

#include <string>
#include <string_view>

namespace eng
{

class Node;

/// Follows direct children by name from root; "" is root itself. An element "#<n>" matches a
/// child by tag n. Null when any element is missing.
Node* findByPath(Node* root, std::string_view path);
/// The path of names from root down to node ("" when node is not below root).
std::string pathOf(const Node* root, const Node* node);
/// One line per node, indented by depth: type, name, tag, position, visibility and describe().
std::string dumpTree(const Node* root);
/// Whether node is ancestor or lies in its subtree.
bool isWithin(const Node* node, const Node* ancestor);
/// The top of the node's tree (its scene, when it is in one); the node itself without a parent.
const Node* topOf(const Node* node);
/// The node's ancestor just below the top of its tree (in a scene, the layer it belongs to); the
/// node itself when it stands there or has no parent.
const Node* layerOf(const Node* node);

} // namespace eng
