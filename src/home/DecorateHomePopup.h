#pragma once
// What the decorate-home screens share: the popup frame
// (layout at the screen offset, black backdrop under child 6, opening and closing frames), the
// title picture or text, the top reward slots and the reward flights that only show what the
// model already paid.

#include "src/core/GameItem.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"

#include <functional>
#include <string>
#include <vector>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

namespace decorate_home
{

/// The decorate screens' short names for tableChild.
template <class T = eng::Node> T* at(eng::Node* parent, int entry)
{
    return tableChild<T>(parent, entry);
}
template <class T = eng::Node> T* atN(eng::Node* parent, int entry, int n)
{
    return tableChild<T>(parent, entry, n);
}

/// The popup opening: layout `layoutEntry` under owner at the screen offset named rootName, a
/// black backdrop of dimAlpha under its child 6 at scale 1.2, frames from..to once.
PopupParts openPopup(eng::Node* owner, int layoutEntry, const char* rootName, int from, int to, int dimAlpha);
/// The closing: sound "twostoryOnto_thi_tall", frames from..to, removal after 1/3 s.
void closePopup(eng::Node* owner, eng::ui::Timeline* timeline, int from = 80, int to = 100);
/// Title picture 90 in language column 0, else label 89 with decorate text `textId` (or the
/// language text when `languageText`).
void setTitle(eng::Node* container, int textId, bool languageText = false);
/// A button of the screen: tag, shared handler, optional skin.
eng::ui::Button* wireButton(eng::Node* parent, int entry, int tag,
                            const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler);
/// One slot: the item's icon with its count at the offset and scale; its "Text" scaled.
eng::Node* fillSlot(eng::Node* slot, GameItem item, int count, int offset, float scale, float textScale = 1.0f);
/// The three top reward slots (entry 901 followed by 1..3) of a room: slot 1's icon at firstScale
/// with its own text hidden and its count with separators in label 1167 of row.
void fillTopRewards(eng::Node* row, int room, int offset, float scale, float firstScale, float textScale);
/// The collect picture of item `item` of a room on a sprite node.
void showCollectPicture(eng::Node* sprite, int room, int item);
/// Flights of items the model paid: coins to the coin counter, others as their icons, from the
/// world points, the i-th after i x step seconds.
void flyPaid(eng::Node* host, const std::vector<Item>& items, const std::vector<eng::Vec2>& fromWorld, float step,
             float scale = 0.6f);

} // namespace decorate_home
