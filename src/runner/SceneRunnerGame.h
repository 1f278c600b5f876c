#pragma once
// The scene of one attempt at a runner level: its physics world, the game layer and the HUD, the
// revive offer when the monkey dies, and a drag aid for bodies tagged 0x80 (an editor aid: no
// runner body carries the tag, so in play it never claims a touch).

#include "src/core/SceneBase.h"

#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"

#include <unordered_map>

namespace eng
{
class Body;
}

class LayerRunGame;
class LayerRunHud;

class SceneRunnerGame : public SceneBase
{
public:
    static constexpr int kDragTag = 0x80;
    static constexpr float kDragForcePerMass = 5000;

    static SceneRunnerGame* createScene();
    bool init() override;
    const char* typeName() const override { return "SceneRunnerGame"; }

    /// Adds the revive offer "LayerRunRevive", unless it is already open.
    void openRevive();

    LayerRunGame* gameLayer() const { return game_; }
    LayerRunHud* hud() const { return hud_; }
    size_t dragCount() const { return drags_.size(); }

    bool onDragBegan(const eng::Touch& touch);
    void onDragMoved(const eng::Touch& touch);
    void onDragEnded(const eng::Touch& touch);

private:
    /// The first body tagged for dragging that holds the world point, or null.
    eng::Body* dragTargetAt(eng::Vec2 world) const;

    LayerRunGame* game_ = nullptr;
    LayerRunHud* hud_ = nullptr;
    std::unordered_map<int, eng::Ptr<eng::Node>> drags_;
};
