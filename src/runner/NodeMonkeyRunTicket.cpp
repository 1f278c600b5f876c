#include "src/runner/NodeMonkeyRunTicket.h"

NodeMonkeyRunTicket* NodeMonkeyRunTicket::create()
{
    return eng::makeObject<NodeMonkeyRunTicket>();
}
