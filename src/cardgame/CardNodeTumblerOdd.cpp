/*
 * Creates the tumbler of kind 90001; the shared base does the rest.
 */
#include "src/cardgame/CardNodeTumblerOdd.h"

CardNodeTumblerOdd* CardNodeTumblerOdd::create()
{
    return eng::makeObject<CardNodeTumblerOdd>();
}
