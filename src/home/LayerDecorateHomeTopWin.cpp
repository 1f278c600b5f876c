/*
 * Shows the top reward of the room in D::m_index and pays it when the button is tapped. onButton
 * calls payTop before it starts an animation, so the flights and closing frames only show a
 * payment already made. The same sequence then leads on to the door's unlock or to the notice, and
 * last removes the popup.
 */
#include "src/home/LayerDecorateHomeTopWin.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeNotice.h"
#include "src/home/LayerDecorateRoom1.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;
} // namespace

LayerDecorateHomeTopWin* LayerDecorateHomeTopWin::create()
{
    return eng::makeObject<LayerDecorateHomeTopWin>();
}

bool LayerDecorateHomeTopWin::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_ema_app");
    const PopupParts parts = decorate_home::openPopup(this, 5748, kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    eng::Node* panel = at(parts.panel, 331);
    decorate_home::fillTopRewards(panel, D::m_index, 15, 0.6f, 0.52f, 1.2f);
    // The slots are kept because onButton starts the reward flights from them; the layout numbers
    // them from 1.
    for (int i = 0; i < 3; ++i)
        slots_[size_t(i)] = atN(panel, 901, i + 1);
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 144);
    decorate_home::setTitle(parts.panel, 12);
    LangText::setLangStringById(at<eng::ui::Text>(parts.panel, 111), 648);
    return true;
}

void LayerDecorateHomeTopWin::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The enabled check, with the disabling below it, keeps a second tap from running the payment
    // and the sequence again.
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    // An empty result is only logged. The sequence still runs, so the popup closes and the player
    // can go on.
    const std::vector<Item> paid = D::payTop();
    if (paid.empty())
        ENG_LOGW("decorate home: top reward collected with nothing owed; nothing paid");
    // The flights are given to the popup's parent, so the slot origins are passed as world
    // positions.
    std::vector<eng::Vec2> from;
    for (eng::Node* slot : slots_)
        from.push_back(slot->toWorld({0, 0}));
    decorate_home::flyPaid(parent(), paid, from, 0.2f);
    // The delays put the follow-up about 1.13 s after the tap (0.8 + 0.33), and the popup is
    // removed 0.5 s after that.
    runAction(eng::seq(eng::delay(0.8f), closingFramesStep(timeline_.get()), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               if (!host)
                                   return;
                               if (D::m_index != 1)
                               {
                                   // The unlock plays only if the first room's view is among the
                                   // parent's children under its table name; otherwise this step
                                   // does nothing.
                                   if (auto* view = host->childAs<LayerDecorateRoom1>(
                                           getTableString(LayerDecorateRoom1::kNameEntry)))
                                       view->playDoorUnlock();
                               }
                               else
                                   D::addPopupOnce(host, LayerDecorateHomeNotice::kNameEntry,
                                                   [] { return (eng::Node*)LayerDecorateHomeNotice::create(); });
                           }),
                       eng::delay(0.5f), eng::removeSelf()));
}
