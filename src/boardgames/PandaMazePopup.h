#pragma once
// The frame the panda maze's popups share: the layout centred on the design width with its
// timeline's opening frames, a dark dimmer behind it, the panel its widgets sit in, the title
// pair, and the lookup of the maze layer among the popup's siblings.

#include "src/core/GameItem.h"
#include "src/core/OwedPurchases.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Node;
namespace ui
{
class Button;
class LayoutRoot;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class HeldCoins;
class PandaMazeLayer;

struct MazePopupParts
{
    eng::ui::LayoutRoot* root = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline;
    /// String-table entry 7 inside entry 41.
    eng::Node* panel = nullptr;
};

/// Plays `sound` (none when empty), adds the layout of string-table entry `layoutEntry` to owner
/// shifted by (design width - 1280) / 2, dims behind its background (entry 6, alpha 220) and plays
/// frames 0..openEnd once.
MazePopupParts openMazePopup(eng::Node* owner, int layoutEntry, std::string_view sound, int openEnd);
/// The title picture (entry 90) shows in language 0, the title label (entry 89) with `text` in
/// every other language.
void setMazeTitle(eng::Node* panel, std::string_view text);
/// The maze layer among the popup's siblings (the parent's child named by entry 24), or null.
PandaMazeLayer* findMaze(const eng::Node* popup);

/// The child of `parent` named by string-table entry `entry` (typed lookup, a placeholder when
/// the layout lacks it).
std::string mazeEntry(int entry);
template <class T> T* mazeChild(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, mazeEntry(entry));
}
/// The child named by entry `entry` followed by the decimal `number`.
template <class T> T* mazeChild(eng::Node* parent, int entry, int number)
{
    return eng::ui::child<T>(parent, mazeEntry(entry) + std::to_string(number));
}
/// Text `id` of "hit_panda_maze.csv".
std::string mazeText(int id);
/// Gives the button its tag and the popup's handler; null buttons are skipped.
void wireMazeButton(eng::ui::Button* button, int tag,
                    std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);
/// Coins with thousands separators, anything else "X" and the count.
std::string mazeCountText(int item, int count);

/// One paid reward of a maze popup and the holder it flies from (`offset` added to its spot).
struct MazeFlight
{
    Item item;
    eng::Node* holder = nullptr;
    eng::Vec2 offset;
};
/// Flies rewards paid already from the popup's parent to (50, 680): coins at once as the coin
/// effect, counted in from `held`; every other item 0.2 s x its place later at `scale`, with the
/// persistence sound.
void flyPaidMazeRewards(eng::Node* popup, const std::vector<MazeFlight>& flights, float scale, HeldCoins* held);
/// Pays the claim's pack with its coins held back for the flights; true when it paid.
bool collectHeld(OwedPurchases::Claim& claim, HeldCoins& held);
/// The maze popups' ending: after `wait` the closing sound and frames 80..100, after `thenWait`
/// `last` (may be empty) runs and the popup goes.
void closeMazePopupAfter(eng::Node* popup, eng::ui::Timeline* timeline, float wait, float thenWait,
                         std::function<void()> last);
