#pragma once
// Null-safe timeline steps the event boards share: a layout's timeline run on a node, and playing
// or holding a timeline that may be missing.

#include "src/core/StringTable.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

#include <string_view>

namespace timeline_support
{

/// The timeline of the layout, run on node (when there is one).
inline eng::Ptr<eng::ui::Timeline> timelineOn(eng::Node* node, std::string_view layout)
{
    eng::Ptr<eng::ui::Timeline> timeline(eng::ui::LayoutLoader::loadTimeline(layout));
    if (node && timeline)
        node->runAction(timeline.get());
    return timeline;
}

/// The timeline of the layout named by a string-table entry, run on node.
inline eng::Ptr<eng::ui::Timeline> timelineOn(eng::Node* node, int layoutEntry)
{
    return timelineOn(node, getTableString(layoutEntry));
}

inline void play(eng::ui::Timeline* timeline, int from, int to, bool loop = false)
{
    if (timeline)
        timeline->play(from, to, loop);
}

/// Holds the timeline at frame n.
inline void frame(eng::ui::Timeline* timeline, int n)
{
    if (timeline)
        timeline->gotoFrameAndPause(n);
}

} // namespace timeline_support
