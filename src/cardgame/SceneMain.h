#pragma once
// The main map scene, the hub the player returns to between levels.

#include "engine/scene/Scene.h"

/// How the main map scene was entered.
enum class EnterLevelFromType
{
    Launch = 0,
    LevelWon = 1,
    LevelLeft = 2,
    MiniGame = 3,
};

class SceneMain : public eng::Scene
{
public:
    /// How the current main scene was entered; Launch at start-up.
    static EnterLevelFromType fromType;

    static SceneMain* createScene();
    const char* typeName() const override { return "SceneMain"; }
};
