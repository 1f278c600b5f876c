#pragma once
// Steps the event popups (the home events' included) share beyond MiniGamePopup.h: the closing
// sound with its frames (at once, as a step of a sequence, or followed by the popup leaving), the
// loop of frames after the opening, the title pair whose label is always filled, and a popup's
// main button in the 85 skin with its text.

#include "src/core/PopupLayout.h"

#include "engine/base/RefCounted.h"

#include <functional>
#include <string_view>

namespace eng
{
class Action;
class Node;
namespace ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

/// The closing sound "twostoryOnto_thi_tall" and frames from..to once (without a timeline, the
/// sound alone).
void playClosingFrames(eng::ui::Timeline* timeline, int from = 80, int to = 100);
/// playClosingFrames as a step of an action sequence. The timeline must live as long as the
/// sequence: the popup the sequence runs on holds it.
eng::Ptr<eng::Action> closingFramesStep(eng::ui::Timeline* timeline, int from = 80, int to = 100);
/// playClosingFrames now; `seconds` later `then` runs (when given) and owner leaves. Unlike
/// closeEventPopup it posts no "check_show_layer".
void closeWithFrames(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to, float seconds,
                     std::function<void()> then = {});
/// Loops frames from..to of the owner's timeline `seconds` from now (a delayed call under owner).
void loopFramesAfter(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to, float seconds);

/// The title pair under parent: the picture node shows for language 0, the text label otherwise;
/// the label gets `text` either way. Both are layout children (placeholders when missing), the
/// picture looked up first. The label.
eng::ui::Text* showTitlePair(eng::Node* parent, std::string_view picture, std::string_view title,
                             std::string_view text);
/// The same with the two named by string-table entries.
eng::ui::Text* showTitlePair(eng::Node* parent, int pictureEntry, int titleEntry, std::string_view text);
/// The same for the picture of string-table entry 90 and the label of entry 89.
eng::ui::Text* showTitlePair(eng::Node* parent, std::string_view text);
