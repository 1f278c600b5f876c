/*
 * Puts up a popup with a close button and four pack buttons, and turns a tap on a pack into a
 * message to the Java side. init hands the same handler to each button, and the tag given at
 * wiring is what onButton later reads to choose between closing and buying. The path ends with the
 * message: no tickets are granted here.
 */
#include "src/home/LayerDecorateHomeTicketOffer.h"

#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using decorate_home::at;
using decorate_home::atN;
} // namespace

LayerDecorateHomeTicketOffer* LayerDecorateHomeTicketOffer::create()
{
    return eng::makeObject<LayerDecorateHomeTicketOffer>();
}

bool LayerDecorateHomeTicketOffer::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = decorate_home::openPopup(this, 5560, kRootName, 0, 75, 170);
    timeline_ = parts.timeline;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    buttons_[0] = bindCloseButton(at<eng::ui::Button>(parts.panel, 50), handler);
    decorate_home::setTitle(parts.panel, 19);
    // Tags 1 to 4 are also the indexes into buttons_, with the close button in slot 0. The first
    // three packs share one panel pattern, numbered from 1; the fourth has its own panel and its
    // own texts.
    for (int k = 1; k <= 4; ++k)
    {
        eng::Node* panel = k < 4 ? atN(parts.panel, 102, k) : at(parts.panel, 314);
        eng::ui::Button* b = decorate_home::wireButton(panel, 72, k, handler);
        UiTheme::updateButton85Theme(b);
        buttons_[size_t(k)] = b;
        if (k < 4)
            LangText::setLangStringById(eng::ui::child<eng::ui::Text>(at(b, 60), "Text"), 416);
        else
        {
            LangText::setLangString(at<eng::ui::Text>(panel, 2129),
                                    LangText::getString(LayerDecorateHomeEvent::kTextFile, 20));
            LangText::setLangString(eng::ui::child<eng::ui::Text>(at(b, 60), "value"),
                                    LangText::getString("hit_panda_maze.csv", 38));
        }
    }
    // At 60 frames a second 1.25 s is 75 frames, the figure openPopup was given, so the loop over
    // frames 20 to 75 starts as the opening ends.
    runAction(eng::seq(eng::delay(1.25f), eng::callFunc(
                                              [this]
                                              {
                                                  if (timeline_)
                                                      timeline_->play(20, 75, true);
                                              })));
    return true;
}

void LayerDecorateHomeTicketOffer::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    const int tag = widget->tag();
    if (tag == 0)
    {
        buttons_[0]->setEnabled(false);
        decorate_home::closePopup(this, timeline_.get());
        return;
    }
    if (tag < 1 || tag > 4)
        return;
    playSound("twostoryOnto_htt_zoo");
    // Tag 1 sends 124 and tag 4 sends 127, so the wiring order in init decides which pack is asked
    // for.
    sendJavaMessage(123 + tag);
}
