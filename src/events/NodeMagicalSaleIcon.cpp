/*
 * Builds the sale's map icon on the shared icon base and drives it from a fast scheduled tick. The
 * layout and the countdown come from static helpers of NodeTreasureWheelIcon, so a change there
 * reaches this icon too. The base init has to succeed first, because the lookups start at
 * button().
 */
#include "src/events/NodeMagicalSaleIcon.h"

#include "src/core/StringTable.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/NodeTreasureWheelIcon.h"

#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

NodeMagicalSaleIcon::NodeMagicalSaleIcon() : NodeEventIcon(&LayerMagicalSale::getSecondsLeft, 13) {}

NodeMagicalSaleIcon* NodeMagicalSaleIcon::create()
{
    return eng::makeObject<NodeMagicalSaleIcon>();
}

bool NodeMagicalSaleIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    NodeTreasureWheelIcon::addSaleIconLayout(this, kLayoutEntry, "MagicalSaleIconRoot")
        ->runTimeline()
        ->play(0, 180, true);
    anchor_ = eng::ui::child<eng::Node>(button(), getTableString(6142));
    eng::Node* holder = eng::ui::child<eng::Node>(button(), getTableString(6143));
    // A sparkle that runs for the icon's life (never removed by its own end).
    eng::Particles* sparkle = eng::Particles::create("unique/shor_bread.plist");
    // A negative duration keeps the emitter running, and auto-remove is off so that sparkle_ stays
    // valid for onTick.
    sparkle->setDuration(-1);
    sparkle->setAutoRemoveOnFinish(false);
    sparkle->setPosition(anchor_->position());
    holder->addChild(sparkle);
    sparkle_ = sparkle;
    schedule([this](float) { onTick(); }, 1.0f / 60.0f, "magical_icon_tick");
    updateView();
    return true;
}

void NodeMagicalSaleIcon::onTick()
{
    // Both pointers are set in init; a tick without either skips the sparkle but still refreshes
    // the countdown.
    if (sparkle_ && anchor_)
    {
        sparkle_->setPosition(anchor_->position());
        sparkle_->setVisible(anchor_->isVisible());
    }
    updateView();
}

void NodeMagicalSaleIcon::updateView()
{
    NodeTreasureWheelIcon::showCountdown(this, LayerMagicalSale::getSecondsLeft());
}
