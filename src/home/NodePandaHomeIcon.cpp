#include "src/home/NodePandaHomeIcon.h"

#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/home/LayerPandaHome.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodePandaHomeIcon::NodePandaHomeIcon() : NodeEventIcon(&LayerPandaHome::getSecondsLeft, -1) {}

NodePandaHomeIcon* NodePandaHomeIcon::create()
{
    return eng::makeObject<NodePandaHomeIcon>();
}

bool NodePandaHomeIcon::init()
{
    using eng::ui::child;
    if (!NodeEventIcon::init())
        return false;
    layout_ = eng::ui::LayoutLoader::load(getTableString(kLayoutEntry));
    layout_->setName("PandaHomeIconRoot");
    addChild(layout_, -1);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    if (const char* image = countdownImage(GameConfig::ui_theme); image[0] != '\0')
    {
        if (auto* background = child<eng::ui::Image>(layout_, getTableString(128)))
            background->loadTexture(image);
        countdown_->setColor({255, 255, 255});
    }
    badge_ = child<eng::Node>(layout_, getTableString(121));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

void NodePandaHomeIcon::updateView()
{
    const int left = LayerPandaHome::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    LangText::setLangString(countdown_, formatTime(left));
    const bool pays = LayerPandaHome::hasEnoughTickets();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(LayerPandaHome::getOpenCapacity().opens));
}

void NodePandaHomeIcon::openEvent()
{
    openOnMainScene(LayerPandaHome::kNameEntry, [] { return static_cast<eng::Node*>(LayerPandaHome::create()); });
}
