/*
 * Fills a shared ticket popup with this event's layout entry, root name and model functions, then
 * sets its title.
 */
#include "src/boardgames/LayerMonopolyTicketWin.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/LangText.h"

#include "engine/ui/Text.h"

LayerMonopolyTicketWin* LayerMonopolyTicketWin::create()
{
    return eng::makeObject<LayerMonopolyTicketWin>();
}

bool LayerMonopolyTicketWin::init()
{
    if (!Node::init())
        return false;
    // The accessors are static, so the popup works while no board is open.
    eng::ui::Text* title = build({5229, "MonopolyTicketWinRoot", 626, &LayerMonopolyEvent::getTickets,
                                  &LayerMonopolyEvent::getDiceCount, &LayerMonopolyEvent::addTickets});
    LangText::setLangStringById(title, 303);
    return true;
}
