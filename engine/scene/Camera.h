#pragma once
// The scene's camera: a 3D position looking down the z axis at the scene. By default it stands
// over the design rectangle's centre at kDefaultHeight, where its view of the z = 0 plane is the
// design rectangle exactly. Actions move it like any node (GlideTo3D); it is no child of the
// scene, but it runs, pauses and freezes with it.
//
// Headless the camera is state that tests and tree dumps read. Touches ignore it: they are
// always taken on the z = 0 plane as seen from the default position (no tap happens while a
// camera is away from its start).

#include "engine/scene/Node.h"

namespace eng
{

class Camera : public Node
{
public:
    /// Points above the z = 0 plane; the field of view follows from it and the design height.
    static constexpr float kDefaultHeight = 1000.0f;

    static Camera* create();
    bool init() override;
    const char* typeName() const override { return "Camera"; }
    /// position=(x,y,z) fovY=<degrees>.
    std::string describe() const override;

    /// Over the design rectangle's centre at kDefaultHeight.
    static Vec3 defaultPosition();
    /// The vertical field of view in degrees at which the default position sees the design
    /// rectangle exactly.
    float fieldOfViewY() const;
    /// Moves the camera; a non-finite coordinate is refused (logged) and changes nothing.
    void place(Vec3 position);
};

} // namespace eng
