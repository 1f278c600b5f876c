/*
 * Creates the sweep card variant; building, turning and leaving run the code of CardNodeKind9 with
 * another layout entry.
 */
#include "src/cardgame/CardNodeExtraKind.h"

CardNodeExtraKind* CardNodeExtraKind::create()
{
    return eng::makeObject<CardNodeExtraKind>();
}
