#pragma once
// The grey effect: draws a sprite in shades of grey (spent or locked icons).

#include "src/core/Effect.h"

class EffectGrey : public Effect
{
public:
    static constexpr const char* kFragmentFile = "song/twostoryOnto_son_about.fsh";

    /// Made whether or not its program could be built; without one it changes no sprite.
    static EffectGrey* create();
    /// Builds the program; always succeeds.
    bool init();
};
