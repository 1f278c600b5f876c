/*
 * Passes the event's ticket and dice functions to the build step shared through DiceTicketStrip,
 * then sets the text of the title that step returns, which is why the text has to come second.
 */
#include "src/boardgames/LayerAsiaJourneyTicketWin.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/LangText.h"

#include "engine/ui/Text.h"

LayerAsiaJourneyTicketWin* LayerAsiaJourneyTicketWin::create()
{
    return eng::makeObject<LayerAsiaJourneyTicketWin>();
}

bool LayerAsiaJourneyTicketWin::init()
{
    if (!Node::init())
        return false;
    eng::ui::Text* title = build({3055, "AsiaJourneyTicketWinRoot", 7, &LayerAsiaJourneyEvent::getTickets,
                                  &LayerAsiaJourneyEvent::getDice, &LayerAsiaJourneyEvent::addTickets});
    LangText::setLangString(title, LangText::getString("hit_asia_journey.csv", 0));
    return true;
}
