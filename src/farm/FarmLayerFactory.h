#pragma once
// The factory screen opened by the farm map's factory marks. Until the production screens are in,
// it only records which factory was asked for.

#include "src/farm/FarmData.h"

#include "engine/scene/Node.h"

class FarmLayerFactory : public eng::Node
{
public:
    /// The factory the next factory screen shows.
    static inline FarmFactoryType factoryType = FarmFactoryType(0);

    static FarmLayerFactory* create() { return eng::makeObject<FarmLayerFactory>(); }
    const char* typeName() const override { return "FarmLayerFactory"; }
};
