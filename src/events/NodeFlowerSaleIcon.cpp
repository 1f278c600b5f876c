#include "src/events/NodeFlowerSaleIcon.h"

#include "src/core/MapScene.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LayoutNames.h"
#include "src/core/NodeEventIcon.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/events/LayerFlowerSale.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
// String-table entries of the icon.
constexpr int kLayout = 1119;
constexpr int kButton = 10;
constexpr int kImage = 128;

} // namespace

NodeFlowerSaleIcon* NodeFlowerSaleIcon::create()
{
    return eng::makeObject<NodeFlowerSaleIcon>();
}

bool NodeFlowerSaleIcon::init()
{
    if (!Node::init())
        return false;
    using eng::ui::child;
    setName(typeName());
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    addChild(root_);
    const long long left =
        static_cast<long long>(EventScheduler::getEventEndTime(EActivitiesType::FlowerSale)) - getGameTime();
    root_->setVisible(left > 0 && left <= LayerFlowerSale::kWindow);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 0, true);

    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    eng::ui::Image* image = child<eng::ui::Image>(button_, getTableString(kImage));
    label_ = child<eng::ui::Text>(image, "Text");
    const int theme = GameConfig::ui_theme;
    if (theme >= 1 && theme <= 6)
    {
        if (image)
            image->loadTexture(NodeEventIcon::countdownImage(theme));
        if (label_)
            label_->setTextColor({255, 255, 255});
    }

    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "flower_sale_icon");
    return true;
}

void NodeFlowerSaleIcon::updateView()
{
    const int left = LayerFlowerSale::getSecondsLeft();
    root_->setVisible(left >= 1);
    if (left >= 0 && label_)
        label_->setText(formatTime(left));
}

void NodeFlowerSaleIcon::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    MapScene::showStartPopup(kStartPopup);
}
