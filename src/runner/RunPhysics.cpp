/*
 * Builds box and circle bodies for runner nodes. Both helpers check the node and the size, add one
 * shape, and leave the shared settings to finish(). A refused size is logged and returns null, so
 * the node stays without a new body.
 */
#include "src/runner/RunPhysics.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace
{

// Expects a checked node and body; the body is fully set up before the node receives it.
eng::Body* finish(eng::Node* node, eng::Body* body, const RunBodySpec& spec)
{
    body->setKind(spec.kind);
    body->setCategoryBits(spec.category);
    body->setReportBits(spec.report);
    body->setCollideBits(spec.collide);
    body->setRotationEnabled(spec.rotates);
    node->setBody(body);
    return body;
}

} // namespace

eng::Body* giveRunBox(eng::Node* node, eng::Size size, eng::Vec2 offset, const RunBodySpec& spec, const char* what)
{
    if (!node)
        return nullptr;
    // Written as a negated comparison so that NaN is refused along with 0 and negative sides.
    if (!(size.width > 0) || !(size.height > 0))
    {
        ENG_LOGW("runner: %s '%s' skipped, its body would be %.1f x %.1f", what, node->name().c_str(),
                 double(size.width), double(size.height));
        return nullptr;
    }
    eng::Body* body = eng::Body::create(spec.kind);
    body->addBox(size, spec.material, offset);
    return finish(node, body, spec);
}

eng::Body* giveRunCircle(eng::Node* node, float radius, eng::Vec2 offset, const RunBodySpec& spec, const char* what)
{
    if (!node)
        return nullptr;
    if (!(radius > 0))
    {
        ENG_LOGW("runner: %s '%s' skipped, its body would have radius %.1f", what, node->name().c_str(),
                 double(radius));
        return nullptr;
    }
    eng::Body* body = eng::Body::create(spec.kind);
    body->addCircle(radius, spec.material, offset);
    return finish(node, body, spec);
}
