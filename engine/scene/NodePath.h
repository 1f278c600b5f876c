#pragma once
// Finding nodes by a slash-separated path of names ("popup/panel/okButton"), and printing a tree.
// The host's commands and the tests use both.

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

} // namespace eng
