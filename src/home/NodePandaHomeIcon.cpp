/*
 * Gives the shared map icon its panda home answers: the time left, the opens the tickets pay for
 * and the board a tap opens. It also sets the countdown through LangText.
 */
#include "src/home/NodePandaHomeIcon.h"

#include "src/core/LangText.h"
#include "src/home/LayerPandaHome.h"

#include "engine/ui/Text.h"

// Passes getSecondsLeft as a function, not as a value read once at construction.
NodePandaHomeIcon::NodePandaHomeIcon()
    : NodeBadgeEventIcon(&LayerPandaHome::getSecondsLeft, kLayoutEntry, "PandaHomeIconRoot")
{
}

NodePandaHomeIcon* NodePandaHomeIcon::create()
{
    return eng::makeObject<NodePandaHomeIcon>();
}

bool NodePandaHomeIcon::ticketsPay() const
{
    return LayerPandaHome::hasEnoughTickets();
}

int NodePandaHomeIcon::paidPlays() const
{
    return LayerPandaHome::getOpenCapacity().opens;
}

void NodePandaHomeIcon::setCountdownText(const std::string& text)
{
    LangText::setLangString(countdown(), text);
}

void NodePandaHomeIcon::openEvent()
{
    openOnMainScene(LayerPandaHome::kNameEntry, [] { return static_cast<eng::Node*>(LayerPandaHome::create()); });
}
