/*
 * Shows a one-button notice and, once it has closed, may close the room view beneath it. init()
 * opens the layout and keeps the timeline and button; onButton() disables the button and runs the
 * closing frames, whose callback looks for the view among the notice's siblings.
 */
#include "src/home/LayerDecorateHomeNotice.h"

#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateRoom2.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
} // namespace

LayerDecorateHomeNotice* LayerDecorateHomeNotice::create()
{
    return eng::makeObject<LayerDecorateHomeNotice>();
}

bool LayerDecorateHomeNotice::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = decorate_home::openPopup(this, 5762, kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    decorate_home::setTitle(parts.panel, 14);
    LangText::setLangStringFormat(at<eng::ui::Text>(parts.panel, 111), 652, 2);
    button_ = decorate_home::wireButton(parts.panel, 136, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(button_->title(), 48);
    return true;
}

void LayerDecorateHomeNotice::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The disabled button doubles as the closing flag, so a second tap does nothing.
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    // The view is closed from the callback, not at the tap, so the notice's own closing is started
    // first. Without a parent, with another room in m_index or with no such view, only the notice
    // goes.
    closeWithFrames(this, timeline_.get(), 80, 100, 1.0f / 3.0f,
                    [this]
                    {
                        eng::Node* host = parent();
                        if (D::m_index == 1 && host)
                            if (auto* view =
                                    host->childAs<LayerDecorateRoom2>(getTableString(LayerDecorateRoom2::kNameEntry)))
                                view->close();
                    });
}
