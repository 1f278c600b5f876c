/*
 * Creates the tumbler of kind 90002; the shared base does the rest.
 */
#include "src/cardgame/CardNodeTumblerEven.h"

CardNodeTumblerEven* CardNodeTumblerEven::create()
{
    return eng::makeObject<CardNodeTumblerEven>();
}
