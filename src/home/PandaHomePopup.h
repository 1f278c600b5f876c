#pragma once
// What the panda home's screens share: the popups each screen opens next to itself (in its parent,
// the map scene) under an entry's name, once, and the payment of a reward entry; the title pair and
// the button wiring are the home events' own (HomePopup.h).

#include "src/core/GameItem.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/home/HomePopup.h"

#include "engine/ui/Lookup.h"

#include <functional>
#include <string>

namespace eng
{
class Node;
namespace ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerPandaHome;

/// Adds what `make` builds to opener's parent (the map scene; opener itself without one) under
/// string-table entry `entry`, unless a node of that name is there already. The popup added, or null.
eng::Node* addPandaPopupOnce(eng::Node* opener, int entry, const std::function<eng::Node*()>& make);
/// The node of string-table entry `entry` among node's siblings, or null.
eng::Node* pandaSibling(const eng::Node* node, int entry);
/// The board among node's siblings, or null.
LayerPandaHome* pandaBoard(const eng::Node* node);
/// What a reward entry pays: item 21 (a large coin amount) is paid as coins.
Item pandaReward(int item, int count);
/// Pays a reward entry now (in the caller's store batch).
void payPandaReward(int item, int count);
