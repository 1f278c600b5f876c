#pragma once
// Places the placeholders that layout lookups made (engine/ui/Lookup.h) so that an auto layout is
// a screen a player can read and tap. What a layout file or the code placed is never moved: only
// the axes of a placeholder's position and the size that nothing gave are chosen here.
//
// The pass runs on the stage before each frame's touches when something that can move a
// placeholder changed (Stage::updateLayout), and before pictures and hit tests. A placeholder
// keeps the place it had at the frame, touch or picture that first showed it (Stage::settleLayout),
// or that code first read (Node::position, worldTransform):
// later placeholders flow around it, so what a player saw or a guide pointed at does not move.
// A placeholder the code hides takes no place until it shows again; then it gets one (its old one
// when nothing took it). Per parent:
// - A placeholder is sized by what it is: a text by its text, a picture (sprite, image, button,
//   bar) by its frame or else a small box, a container (a node or widget holding placeholders) by
//   what it holds.
// - A placeholder scroll list takes its row of its parent's box (a popup's panel, else the screen),
//   no wider than the screen shows, and an inner size that holds everything in it (at least what
//   the code set, and its view); it scrolls where that overflows unless a layout file or the code
//   chose its direction, and opens at its top. Its items flow in rows (columns when horizontal);
//   a content holder among them hangs its rows from its top. Every item is in view or a drag
//   away. A list inside one of several sibling holders that each hold one (the lanes of a race)
//   is a part of its holder's row: no bigger than its items when they fit.
// - A picture's own button placeholders sit in its corners, clear of its middle.
// - Placeholders flow in rows inside the parent's box (the screen for a screen layout, the node's
//   own box when it has one, else around the node's origin below what the code put there),
//   skipping what the code placed; a screen layout with one block (a popup's panel) centres it.
// - A screen layout's plain placeholder holding only the code's colour layers is its backdrop (a
//   popup's background and its dim): it covers the screen, takes no part in the flow, and a colour
//   layer the code sized to it (to the stand-in box it read) takes its size.
// - A screen layout whose layer was opened over what its scene showed (a full-screen layer over
//   the map) and that has no cover of its own (a popup's dim) draws an opaque stand-in panel over
//   the whole screen behind its children: its missing background art would cover what lies below.
// - A plain widget placeholder with nothing of its own (a touch area) covers its flowed siblings
//   when none of them takes touches, or all of them when it lies below every one that does (a
//   board's body under its buttons).
// - A container whose code-placed children stand at screen coordinates (a full-screen panel of
//   the real layout) stays at its parent's origin and lends it its box.
// - A layout nested in a part (a card, a map icon) flows around the part's origin and is kept
//   inside the screen.

#include "engine/base/Math.h"

namespace eng
{
class Node;
}

namespace eng::ui
{

class AutoLayout
{
public:
    /// Space between placeholders and inside a container's edge.
    static constexpr float kGap = 10;
    static constexpr float kPad = 14;
    /// A picture placeholder without a frame.
    static constexpr Size kBoxSize{64, 64};
    /// The box of a screen layout's root (the width its positions are made for).
    static constexpr Size kScreenLayoutSize{1280, 720};

    /// Installs (or removes) the stage's layout pass; on by default. Off, placeholders keep the
    /// grid spots and boxes the lookups give them.
    static void setEnabled(bool enabled);
    static bool isEnabled();
    /// Asks for a pass before the next touches, picture or hit test (when enabled).
    static void requestPass();
    /// A text of a shown screen changed its words (Text::setText marks itself): the next settling
    /// pass looks whether a picture drawn after it now lies over it, and if so moves a settled
    /// placeholder once to a free spot (the picture's, else the text's bubble). False when no pass
    /// runs (no auto layout): the text keeps no mark.
    static bool newWordsShown();
    /// Lays out every placeholder under root at once; with settle, what it places keeps its place
    /// in later passes (new placeholders flow around it).
    static void layoutTree(Node* root, bool settle = false);
};

} // namespace eng::ui
