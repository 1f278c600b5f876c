#pragma once
// Loads layouts by the names the game uses ("spirit/moth_rocket.csb"). The file read is our own
// JSON node tree: the name with a trailing ".csb" replaced by ".json", under the resource folder
// "layouts/" ("layouts/spirit/moth_rocket.json"), read through eng::Resources.
//
// When there is no file, the layout is an auto layout: an empty root that grows a placeholder
// for every child the code asks for with ui::child<T> (engine/ui/Lookup.h), logged once per
// file. A damaged file is logged with its name and the byte where reading stopped, and is also
// loaded as an auto layout. Unknown fields are ignored; bad values are logged and skipped.
//
// File format, one JSON object per node (every field optional):
//   "type"        node | sprite | button | text | bitmaptext | image | progressbar | scrollpanel
//                 | panel | particles | layout                           (default node)
//   "name", "tag", "z"
//   "position" [x, y]   "anchor" [x, y]   "size" [w, h]   "scale" s or [sx, sy]   "rotation" deg
//   "visible" bool   "opacity" 0..255   "color" [r, g, b]
//   "ComExtensionData"  custom-property text, readable as Node::extensionData()
//   widgets:     "touchEnabled", "enabled", "swallow" (bools)
//   sprite, image:  "frame"
//   button:      "normal", "pressed", "disabled" (frame names), "zoom"
//   text:        "text", "font", "fontSize", "textColor" [r, g, b]
//   bitmaptext:  "text", "font"
//   progressbar: "frame", "percent", "direction" ("left" | "right")
//   scrollpanel: "innerSize" [w, h], "innerPosition" [x, y], "direction" ("horizontal" |
//                "vertical" | "both"), "scrollBar" bool; its children become its items
//   panel:       "backgroundColor" [r, g, b], "backgroundOpacity"
//   particles:   "file", "duration" (seconds; negative: forever)
//   layout:      "file": another layout (with its own timeline data) nested here; the other
//                fields of this object apply to its root
//   "children"   [ node, ... ]
// The root object may carry "timeline":
//   { "duration": last frame,
//     "animations": [ { "name": "open", "from": 0, "to": 20 }, ... ],
//     "tracks": [ { "node": "panel/title", "property": "position" | "scale" | "rotation" |
//                   "opacity" | "visible", "keys": [ [frame, a, b?], ... ] }, ... ] }
// where "node" is a name path below the root ("" the root itself).

#include "engine/ui/LayoutRoot.h"

#include <string>
#include <string_view>

namespace eng::ui
{

class LayoutLoader
{
public:
    /// Nested layouts deeper than this are not loaded (a file that includes itself).
    static constexpr int kMaxNesting = 8;
    /// Node trees deeper than this are cut (logged).
    static constexpr int kMaxDepth = 64;

    /// A new node tree of the layout; never null (an auto layout when there is no usable file).
    static LayoutRoot* load(std::string_view name);
    /// Builds a layout from JSON text; name is what logs and the root report. Damaged text gives
    /// an auto layout (logged).
    static LayoutRoot* loadFromText(std::string_view name, std::string_view json);
    /// A new timeline with the layout's animation data, not yet run on any node.
    static Timeline* loadTimeline(std::string_view name);
    /// The resource path read for a layout name.
    static std::string filePath(std::string_view name);
    /// Forgets parsed files, so the next load reads them again (tests, data reloads).
    static void clearCache();
};

} // namespace eng::ui
