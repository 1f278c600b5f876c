#pragma once
// A per-frame system owned by a scene (the physics world). The stage steps the running scene's
// systems after the frame's actions and before scene changes; a covered (pushed-over) scene's
// systems do not step.

namespace eng
{

class SceneSystem
{
public:
    virtual ~SceneSystem() = default;
    /// One frame of dt seconds.
    virtual void stepFrame(float dt) = 0;
};

} // namespace eng
