/*
 * Fills in the one-reward member of the timed chest family: a single opening sound, the reward in
 * cell 2, and a fallback point for its flight.
 */
#include "src/core/LayerChestOpen.h"

#include "src/core/UiTheme.h"

#include "engine/scene/Stage.h"

LayerChestOpen* LayerChestOpen::create()
{
    return eng::makeObject<LayerChestOpen>();
}

bool LayerChestOpen::init()
{
    return initClaim({1, 3475, 1743, 1745, false, 2});
}

eng::Vec2 LayerChestOpen::defaultTarget(const Entry& entry)
{
    // The first entry asked about fixes the point; later calls return it whatever their item.
    if (!defaultTarget_)
    {
        const float width = eng::Stage::instance().designSize().width;
        if (entry.reward.item == GameItem::DreamDashDice)
            defaultTarget_ = eng::Vec2{width - 125.0f, 120.0f};
        else if (entry.reward.item == GameItem::DreamDashGoldStars)
            defaultTarget_ = eng::Vec2{float(UiTheme::layoutOffsetX()) + 850.0f, 660.0f};
        else
            defaultTarget_ = eng::Vec2{50.0f, 560.0f};
    }
    return *defaultTarget_;
}
