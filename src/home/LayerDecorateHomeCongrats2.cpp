#include "src/home/LayerDecorateHomeCongrats2.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateRoom1.h"
#include "src/home/LayerDecorateRoom2.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
} // namespace

LayerDecorateHomeCongrats2* LayerDecorateHomeCongrats2::create()
{
    return eng::makeObject<LayerDecorateHomeCongrats2>();
}

bool LayerDecorateHomeCongrats2::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_com_firewall");
    const PopupParts parts = decorate_home::openPopup(this, 5626, kRootName, 0, 25, 220);
    timeline_ = parts.timeline;
    eng::Node* item = at(at(parts.root, 41), 1279);
    itemTimeline_ = eng::Ptr<eng::ui::Timeline>(eng::ui::LayoutLoader::loadTimeline(getTableString(5616)));
    if (itemTimeline_)
    {
        item->runAction(itemTimeline_.get());
        itemTimeline_->gotoFrameAndPause(0);
    }
    decorate_home::showCollectPicture(at<eng::Sprite>(item, 1280), D::m_index, D::getItemsFound());
    const eng::Vec2 target{float(UiTheme::layoutOffsetX()) + 527.85f, -270.38f};
    const eng::Vec2 p = item->position();
    flight_ = distance(p.x, p.y, target.x, target.y) / 1000.0f;
    item->runAction(eng::seq(eng::delay(1.117f), eng::callFunc([] { playSound("twostoryOnto_exp_village"); }),
                             eng::spawn(eng::jumpTo(flight_, target, 120, 1), eng::scaleTo(flight_, 0.35f)),
                             eng::callFunc([] { playSound("twostoryOnto_con_declarative"); }), eng::hide()));
    runAction(
        eng::seq(eng::delay(25.0f / 60.0f),
                 eng::callFunc(
                     [this]
                     {
                         if (itemTimeline_)
                             itemTimeline_->play(5, 165, true);
                     }),
                 eng::delay(flight_ + 0.7f),
                 eng::callFunc(
                     [this]
                     {
                         D::bCollectBlock = true;
                         if (D::m_index != 0)
                             D::addPopupOnce(parent(), 5508, [] { return (eng::Node*)LayerDecorateRoom2::create(); });
                         else
                             D::addPopupOnce(parent(), 30, [] { return (eng::Node*)LayerDecorateRoom1::create(); });
                     }),
                 eng::removeSelf()));
    return true;
}
