#pragma once
// The dice journey's top-bar panels that the board and the building screen share: the roll panel
// with its die, count and hint, and the ticket panel with its bar and play button; with the die's
// roll as both screens show it and the small node steps both use.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"

#include <functional>

namespace eng
{
class Node;
class Sprite;
namespace ui
{
class Button;
class ProgressBar;
class Text;
class Timeline;
} // namespace ui
} // namespace eng

namespace asia_journey
{

struct DicePanels
{
    eng::Node* rollPanel = nullptr;
    eng::Ptr<eng::ui::Timeline> rollTimeline;
    eng::Node* glow = nullptr;
    eng::ui::Button* rollButton = nullptr;
    eng::Node* dieNode = nullptr;
    eng::Ptr<eng::ui::Timeline> dieTimeline;
    eng::Sprite* dieSprite = nullptr;
    eng::ui::Text* diceText = nullptr;
    eng::Node* hintBubble = nullptr;
    eng::Node* ticketPanel = nullptr;
    eng::Ptr<eng::ui::Timeline> ticketTimeline;
    eng::ui::Button* playButton = nullptr;
    eng::ui::ProgressBar* ticketBar = nullptr;
    eng::ui::Text* ticketText = nullptr;
};

/// Looks both panels up in the top bar (roll panel first, in the layout's order), runs their
/// timelines on them and fills the hint, ticket hint and play texts; the caller binds the roll and
/// play buttons.
DicePanels findDicePanels(eng::Node* top);
/// The ticket bar and its "n/12" from the stored tickets.
void showTickets(const DicePanels& panels);
/// The roll after its die was spent: the sparks at the count, the hint bubble shrunk away, die
/// frames dieFrom..dieFrom + 18, the die's jump with `landed` after it and the glow's pulse.
void playRoll(const DicePanels& panels, int dieFrom, std::function<void()> landed);

/// A node's position in world space (the origin for a node without a parent).
eng::Vec2 worldOf(const eng::Node* node);
/// The map scene's touch blocker; the screens turn it on while a roll plays out.
void blockMapTouches(bool blocked);

} // namespace asia_journey
