#include "src/cardgame/LayerLevelWin.h"

int LayerLevelWin::lastWinTime = 0;
