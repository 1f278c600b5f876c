#include "src/events/NodeJollySantaIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJollySantaEvent.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

NodeJollySantaIcon::NodeJollySantaIcon() : NodeEventIcon(&LayerJollySantaEvent::getSecondsLeft, -1) {}

NodeJollySantaIcon* NodeJollySantaIcon::create()
{
    return eng::makeObject<NodeJollySantaIcon>();
}

bool NodeJollySantaIcon::init()
{
    using eng::ui::child;
    if (!NodeEventIcon::init())
        return false;
    layout_ = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    layout_->setName("JollySantaIconRoot");
    addChild(layout_, -1);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    const int theme = GameConfig::ui_theme;
    if (const char* image = countdownImage(theme); image[0] != '\0')
    {
        eng::ui::Image* background = child<eng::ui::Image>(layout_, "time_bg");
        background->loadTexture(image);
        countdown_->setColor({255, 255, 255});
    }
    badge_ = child<eng::Node>(layout_, "badge");
    badge_->setPosition(40, 40);
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

void NodeJollySantaIcon::updateView()
{
    const int left = LayerJollySantaEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (layout_)
        layout_->setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool pays = LayerJollySantaEvent::getTickets() >= LayerJollySantaEvent::getRunCost();
    badge_->setVisible(pays);
    if (pays)
        badgeText_->setText(std::to_string(int(LayerJollySantaEvent::getTicketPlays().runs)));
}

void NodeJollySantaIcon::openEvent()
{
    openOnMainScene(LayerJollySantaEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerJollySantaEvent::create()); });
}
