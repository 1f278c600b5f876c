#pragma once
// Not enough stars for the next farm build: offers the way to a level, where stars are won.

#include "src/farm/FarmLayerNotEnough.h"

class FarmLayerNotEnoughStars : public FarmLayerNotEnough
{
public:
    FarmLayerNotEnoughStars();
    static FarmLayerNotEnoughStars* create();
    const char* typeName() const override { return "FarmLayerNotEnoughStars"; }
};
