/*
 * Builds the treasure wheel icon and holds two static helpers that other sale icons call as well.
 * addSaleIconLayout is used once, from init, and showCountdown on each refresh. Both work on the
 * icon passed in, through its label(), so the base init must have run first.
 */
#include "src/events/NodeTreasureWheelIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/NodeJollySantaIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

NodeTreasureWheelIcon::NodeTreasureWheelIcon() : NodeEventIcon(&LayerTreasureWheelSale::getSecondsLeft, 12) {}

NodeTreasureWheelIcon* NodeTreasureWheelIcon::create()
{
    return eng::makeObject<NodeTreasureWheelIcon>();
}

eng::ui::LayoutRoot* NodeTreasureWheelIcon::addSaleIconLayout(NodeEventIcon* icon, int layoutEntry,
                                                              const char* rootName)
{
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    layout->setName(rootName);
    icon->addChild(layout, -1);
    // The themes' countdown backgrounds are the map icons' shared set.
    if (const char* image = NodeJollySantaIcon::countdownImage(GameConfig::ui_theme); image[0] != '\0')
    {
        // Reached when the theme has its own countdown background; otherwise the layout's picture
        // and the label's colour stay as loaded.
        eng::ui::child<eng::ui::Image>(layout, getTableString(128))->loadTexture(image);
        if (eng::ui::Text* countdown = icon->label())
            countdown->setColor({255, 255, 255});
    }
    return layout;
}

void NodeTreasureWheelIcon::showCountdown(NodeEventIcon* icon, int secondsLeft)
{
    // At 1 second the icon still shows; at 0 or below it hides and the label keeps its last text,
    // since a hidden icon needs no new one.
    icon->setVisible(secondsLeft >= 1);
    if (secondsLeft >= 1 && icon->label())
        icon->label()->setText(formatTime(secondsLeft));
}

bool NodeTreasureWheelIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    addSaleIconLayout(this, kLayoutEntry, "TreasureWheelIconRoot")->runTimeline()->gotoFrameAndPause(0);
    updateView();
    return true;
}

void NodeTreasureWheelIcon::updateView()
{
    showCountdown(this, LayerTreasureWheelSale::getSecondsLeft());
}
