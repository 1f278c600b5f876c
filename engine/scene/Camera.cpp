/*
 * Keeps a camera whose field of view is tied to the stage's design height, not to where the camera
 * stands. It starts at the default position, and place() moves it with a check on the coordinates.
 */
#include "engine/scene/Camera.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace eng
{

Camera* Camera::create()
{
    return makeObject<Camera>();
}

bool Camera::init()
{
    setPosition3D(defaultPosition());
    return true;
}

std::string Camera::describe() const
{
    const Vec3 p = position3D();
    return formatString("position=(%.1f,%.1f,%.1f) fovY=%.2f", double(p.x), double(p.y), double(p.z),
                        double(fieldOfViewY()));
}

Vec3 Camera::defaultPosition()
{
    const Size design = Stage::instance().designSize();
    return {design.width / 2, design.height / 2, kDefaultHeight};
}

// Half the design height over the default height is the tangent of half the angle: a design 2000
// points high gives atan(1000 / 1000) = 45 degrees, so 90 in all.
float Camera::fieldOfViewY() const
{
    const float halfHeight = Stage::instance().designSize().height / 2;
    return radToDeg(2.0f * std::atan(halfHeight / kDefaultHeight));
}

void Camera::place(Vec3 position)
{
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
    {
        ENG_LOGW("camera: position (%g, %g, %g) is not finite; refused", double(position.x), double(position.y),
                 double(position.z));
        return;
    }
    setPosition3D(position);
}

} // namespace eng
