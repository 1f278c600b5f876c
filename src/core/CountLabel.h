#pragma once
// Count labels of the shared stores' nodes: a count is written as it is, with no language font
// or fitting, into whichever kind of label the layout holds.

#include <string_view>

namespace eng
{
class Node;
}

/// Sets the text of a ui::Text, ui::BitmapText or Label; nothing for null or another node.
void setCountLabel(eng::Node* label, std::string_view text);
