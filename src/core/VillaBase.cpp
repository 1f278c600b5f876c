/*
 * Defines the shared house index, starting at 0, and builds per-house store keys: house 2 gives
 * "furnitureIndex_2".
 */
#include "src/core/VillaBase.h"

int VillaBase::m_petIndex = 0;

std::string VillaBase::furnitureKey(int house)
{
    return "furnitureIndex_" + std::to_string(house);
}
