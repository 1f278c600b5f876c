#include "engine/ui/LayoutRoot.h"

#include "engine/scene/Stage.h"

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
    // A null timeline becomes the empty data, so runTimeline needs no null case after this call.
    timeline_ = timeline ? std::move(timeline) : emptyTimelineData();
}

Timeline* LayoutRoot::runTimeline()
{
    Timeline* timeline = Timeline::create(timeline_);
    runAction(timeline);
    return timeline;
}

void LayoutRoot::setStandIn(std::optional<Rect> box)
{
    uint8_t flags = layoutFlags() & uint8_t(~(kLayoutPanel | kLayoutOpaque));
    if (box)
    {
        setLayoutBox(*box);
        flags |= kLayoutPanel | kLayoutOpaque;
    }
    setLayoutFlags(flags);
    if (!box || standInTouches_)
        return;
    standInTouches_ = Ptr<TouchListener>(TouchListener::create());
    standInTouches_->hits = [this](const Touch& touch) { return standInHolds(touch.location); };
    standInTouches_->onBegan = standInTouches_->hits;
    standInTouches_->swallows = true;
    standInTouches_->lastInItsLayer = true;
    standInTouches_->anywhere = true;
    if (isRunning())
        registerTouches();
}

void LayoutRoot::setTouchDim(Node* dim)
{
    // The old listener must leave the dispatcher before dimTouches_ drops it, as its pointer is
    // the key for the removal.
    if (dimRegistered_)
    {
        Stage::instance().touches().remove(dimTouches_.get());
        dimRegistered_ = false;
    }
    touchDim_ = Ptr<Node>(dim);
    dimTouches_ = nullptr;
    if (!dim)
        return;
    // The root keeps the dim, and the listener goes with the root's registration.
    dimTouches_ = Ptr<TouchListener>(TouchListener::createCover(dim));
    dimTouches_->lastUnderItsParent = true;
    if (isRunning())
        registerTouches();
}

void LayoutRoot::registerTouches()
{
    // The registered flags let this run repeatedly without adding a listener twice.
    if (standInTouches_ && !standInRegistered_)
    {
        Stage::instance().touches().add(standInTouches_.get(), this);
        standInRegistered_ = true;
    }
    if (dimTouches_ && !dimRegistered_)
    {
        Stage::instance().touches().add(dimTouches_.get(), this);
        dimRegistered_ = true;
    }
}

bool LayoutRoot::standInHolds(Vec2 world) const
{
    return hasStandIn() && worldTransform().applyRect(layoutBox()).contains(world);
}

void LayoutRoot::onEnter()
{
    Node::onEnter();
    registerTouches();
}

void LayoutRoot::onExit()
{
    if (standInRegistered_)
    {
        Stage::instance().touches().remove(standInTouches_.get());
        standInRegistered_ = false;
    }
    if (dimRegistered_)
    {
        Stage::instance().touches().remove(dimTouches_.get());
        dimRegistered_ = false;
    }
    Node::onExit();
}

} // namespace eng::ui
