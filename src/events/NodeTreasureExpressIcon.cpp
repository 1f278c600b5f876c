#include "src/events/NodeTreasureExpressIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerTreasureExpressSale.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeTreasureExpressIcon::NodeTreasureExpressIcon() : NodeEventIcon(&LayerTreasureExpressSale::getSecondsLeft, -1) {}

NodeTreasureExpressIcon* NodeTreasureExpressIcon::create()
{
    return eng::makeObject<NodeTreasureExpressIcon>();
}

bool NodeTreasureExpressIcon::init()
{
    using eng::ui::child;
    if (!NodeEventIcon::init())
        return false;
    layout_ = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    layout_->setName("TreasureExpressIconRoot");
    addChild(layout_, -1);
    layout_->runTimeline()->gotoFrameAndPause(0);
    countdown_ = label();
    if (const char* image = countdownImage(GameConfig::ui_theme); image[0] != '\0')
    {
        child<eng::ui::Image>(layout_, getTableString(128))->loadTexture(image);
        if (countdown_)
            countdown_->setColor({255, 255, 255});
    }
    badge_ = child<eng::Node>(layout_, getTableString(121));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

void NodeTreasureExpressIcon::updateView()
{
    const int left = LayerTreasureExpressSale::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const int tickets = LayerTreasureExpressSale::ticket();
    badge_->setVisible(tickets >= LayerTreasureExpressSale::kSpinCost);
    badgeText_->setText(std::to_string(tickets / LayerTreasureExpressSale::kSpinCost));
}

void NodeTreasureExpressIcon::openEvent()
{
    openOnMainScene(LayerTreasureExpressSale::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerTreasureExpressSale::create()); });
}
