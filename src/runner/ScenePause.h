#pragma once
// A throw-away scene over the runner: a frozen, greyed snapshot of the covered scene with one
// popup layer on top. Pushed over the runner, it stops the runner's world and updates until popped.

#include "engine/base/RefCounted.h"
#include "engine/scene/Scene.h"

namespace eng
{
class RenderTexture;
}

class ScenePause : public eng::Scene
{
public:
    static constexpr const char* kLayerName = "Layer";

    /// The snapshot drawn as a vertically flipped grey sprite at the centre, and layer on top.
    static ScenePause* createScene(eng::RenderTexture* snapshot, eng::Node* layer);
    const char* typeName() const override { return "ScenePause"; }

    /// A picture of the visible size with node (a scene) drawn into it.
    static eng::Ptr<eng::RenderTexture> snapshot(eng::Node* node);
};
