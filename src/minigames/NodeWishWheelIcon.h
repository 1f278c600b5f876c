#pragma once
// The wish wheel's map icon: its time left and the spins its tickets buy, its frames running while
// a spin is ready; a tap opens the wheel.

#include "src/minigames/NodeWheelIcon.h"

#include "engine/ui/Timeline.h"

class NodeWishWheelIcon : public NodeWheelIcon
{
public:
    NodeWishWheelIcon();
    static NodeWishWheelIcon* create();
    const char* typeName() const override { return "NodeWishWheelIcon"; }
    bool init() override;

protected:
    void openEvent() override;
    void onBadgeShown(bool shown) override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
