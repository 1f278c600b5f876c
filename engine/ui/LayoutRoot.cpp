#include "engine/ui/LayoutRoot.h"

namespace eng::ui
{

LayoutRoot* LayoutRoot::create()
{
    return makeObject<LayoutRoot>();
}

std::string LayoutRoot::describe() const
{
    std::string out = "file=\"" + fileName_ + "\"";
    if (auto_)
        out += " auto";
    return out;
}

void LayoutRoot::setSource(std::string fileName, bool isAuto, std::shared_ptr<const TimelineData> timeline)
{
    fileName_ = std::move(fileName);
    auto_ = isAuto;
    timeline_ = timeline ? std::move(timeline) : std::make_shared<const TimelineData>();
}

Timeline* LayoutRoot::runTimeline()
{
    Timeline* timeline = Timeline::create(timeline_);
    runAction(timeline);
    return timeline;
}

} // namespace eng::ui
