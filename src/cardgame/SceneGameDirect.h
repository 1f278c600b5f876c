#pragma once
// The card-game scene without the map: the first scene while the player is on level 1.

#include "engine/scene/Scene.h"

class SceneGameDirect : public eng::Scene
{
public:
    /// The level scene for LevelData::level().
    static SceneGameDirect* createScene();
    const char* typeName() const override { return "SceneGameDirect"; }
};
