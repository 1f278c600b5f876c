#pragma once
// The found item's flight towards its room; then the room view opens to place it.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class LayerDecorateHomeCongrats2 : public eng::Node
{
public:
    static constexpr int kNameEntry = 5625;
    static constexpr const char* kRootName = "DecorateHomeCongrats2Root";

    static LayerDecorateHomeCongrats2* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeCongrats2"; }
    /// The flight's length in seconds.
    float flightSeconds() const { return flight_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> itemTimeline_;
    float flight_ = 0;
};
