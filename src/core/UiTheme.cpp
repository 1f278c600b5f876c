#include "src/core/UiTheme.h"

int UiTheme::screenSize = 1080;
