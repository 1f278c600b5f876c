/*
 * Switches grey on only after a build succeeds; without a program there is nothing to set.
 */
#include "src/core/EffectGrey.h"

EffectGrey* EffectGrey::create()
{
    return eng::makeObject<EffectGrey>();
}

bool EffectGrey::init()
{
    if (initGLProgramState(kFragmentFile))
        getGLProgramState()->setGrey(true);
    return true;
}
