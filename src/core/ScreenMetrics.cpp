/*
 * Copies the stage's visible size into two statics, zero until init runs.
 */
#include "src/core/ScreenMetrics.h"

#include "engine/scene/Stage.h"

float ScreenMetrics::sw = 0.0f;
float ScreenMetrics::sh = 0.0f;

void ScreenMetrics::init()
{
    const eng::Size size = eng::Stage::instance().visibleSize();
    sw = size.width;
    sh = size.height;
}
